/*
 * Turns single component values into text lines and back. Each writer returns one line with its
 * line feed; each reader takes one line through ReadValueLine into the shared fieldLineBuffer,
 * then converts it with a Parse function or looks it up as a resource path. Numeric readers report
 * a bad line and leave the target as it was, while text and reference readers accept whatever the
 * line holds. Even a failed reader has consumed its line, so reading cannot be retried on the same
 * value.
 */
#include "objects/serialization.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "system/debugconsole.h"

// Overwritten by each field reader, so its content holds only until the next one runs; whatever
// must last longer has to be copied out.
std::string fieldLineBuffer;

Texture* (*textureReferenceLookup)(const std::string& path) = nullptr;
Material* (*materialReferenceLookup)(const std::string& path) = nullptr;
std::string (*texturePathOf)(const Texture* texture) = nullptr;
std::string (*materialPathOf)(const Material* material) = nullptr;

void LogDeserializeError() {
  LogDebugConsole("Error when deserializing!");
}

void ReadValueLine(std::istream& in, std::string& line) {
  // std::getline leaves the string untouched when the stream has already ended or failed, so
  // without this the previous value would be read again.
  line.clear();
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Converts in long long, which makes numbers outside int visible before the cast. errno is reset
// first because strtoll sets it on overflow but does not clear it on success. "12abc" gives 12,
// "abc" fails because end never moves from start, and "3000000000" fails the INT_MAX test.
bool ParseInt(const std::string& text, int& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long number = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<int>(number);
  return true;
}

bool ParseUInt(const std::string& text, unsigned int& value) {
  // Files written before the full range was read back may hold what a signed read accepted.
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long number = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE || number < INT_MIN || number > UINT_MAX) return false;
  // A negative number wraps modulo 2^32, so an old line "-1" becomes 4294967295.
  value = static_cast<unsigned int>(number);
  return true;
}

bool ParseUInt64(const std::string& text, uint64_t& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  unsigned long long number = std::strtoull(start, &end, 10);
  if (end == start || errno == ERANGE) return false;
  value = number;
  return true;
}

// A number too large for float, such as "1e50", is refused through ERANGE and not stored as
// infinity.
bool ParseFloat(const std::string& text, float& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  float number = std::strtof(start, &end);
  if (end == start || errno == ERANGE) return false;
  value = number;
  return true;
}

// Drops everything up to and including the first blank; nothing when there is none.
static void SkipThroughBlank(std::string& text) {
  size_t blank = text.find(' ');
  if (blank != std::string::npos) text.erase(0, blank + 1);
}

// "3.5 -2" gives x 3.5 and y -2. "7" has no blank to skip, so the same text is parsed twice and
// both become 7. Both numbers must convert before either output is written.
bool ParseVec2Text(const std::string& text, float& x, float& y) {
  float first = 0.0f;
  float second = 0.0f;
  if (!ParseFloat(text, first)) return false;
  std::string rest = text;
  SkipThroughBlank(rest);
  if (!ParseFloat(rest, second)) return false;
  x = first;
  y = second;
  return true;
}

// Each round cuts one blank-separated number off the front, so "1 0.5" yields 1, 0.5, 0.5, 0.5.
// Numbers are expected to be separated by single blanks. The local array keeps out unchanged when
// a later number is bad.
bool ParseVec4Text(const std::string& text, float out[4]) {
  float values[4] = {};
  std::string rest = text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) SkipThroughBlank(rest);
    if (!ParseFloat(rest, values[i])) return false;
  }
  for (int i = 0; i < 4; ++i) out[i] = values[i];
  return true;
}

std::string WriteBoolField(bool value) {
  return value ? "1\n" : "0\n";
}

std::string WriteIntField(int value) {
  return std::to_string(value) + "\n";
}

std::string WriteUIntField(unsigned int value) {
  return std::to_string(value) + "\n";
}

std::string WriteUInt64Field(uint64_t value) {
  return std::to_string(value) + "\n";
}

// "%f" keeps six decimals, so 0.0000001 is stored as 0.000000 and does not survive a save. It also
// writes large values in full: the largest float takes 39 digits before the point, which the
// buffer has ample room for.
std::string WriteFloatField(float value) {
  char text[512];
  std::snprintf(text, sizeof text, "%f\n", static_cast<double>(value));
  return text;
}

std::string WriteVec2Field(const vec2& value) {
  char text[1100];
  std::snprintf(text, sizeof text, "%f %f\n", static_cast<double>(value.x), static_cast<double>(value.y));
  return text;
}

std::string WriteVec4Field(const vec4& value) {
  char text[2200];
  std::snprintf(text, sizeof text, "%f %f %f %f\n", static_cast<double>(value.x), static_cast<double>(value.y),
                static_cast<double>(value.z), static_cast<double>(value.w));
  return text;
}

std::string WriteStringField(const std::string& text) {
  if (text.empty()) return "None\n";
  // A line feed inside the text would split it into two lines and shift every field after it, so
  // it is swapped for a character that ReadStringField turns back.
  std::string line = text;
  for (char& c : line) {
    if (c == '\n') c = '\x7f';
  }
  return line + "\n";
}

std::string WriteTextureReference(const Texture* texture) {
  if (texture == nullptr || texturePathOf == nullptr) return "None\n";
  return texturePathOf(texture) + "\n";
}

std::string WriteMaterialReference(const Material* material) {
  if (material == nullptr || materialPathOf == nullptr) return "None\n";
  return materialPathOf(material) + "\n";
}

// Parses into a local int, so a bad line leaves the flag as it was; "2" and "-1" both read as
// true.
bool ReadBoolField(std::istream& in, bool& value) {
  int number = 0;
  ReadValueLine(in, fieldLineBuffer);
  if (!ParseInt(fieldLineBuffer, number)) return false;
  value = number != 0;
  return true;
}

bool ReadIntField(std::istream& in, int& value) {
  ReadValueLine(in, fieldLineBuffer);
  return ParseInt(fieldLineBuffer, value);
}

bool ReadIntField(std::istream& in, unsigned int& value) {
  ReadValueLine(in, fieldLineBuffer);
  return ParseUInt(fieldLineBuffer, value);
}

bool ReadUInt64Field(std::istream& in, uint64_t& value) {
  ReadValueLine(in, fieldLineBuffer);
  return ParseUInt64(fieldLineBuffer, value);
}

bool ReadFloatField(std::istream& in, float& value) {
  ReadValueLine(in, fieldLineBuffer);
  return ParseFloat(fieldLineBuffer, value);
}

bool ReadVec2Field(std::istream& in, vec2& value) {
  ReadValueLine(in, fieldLineBuffer);
  return ParseVec2Text(fieldLineBuffer, value.x, value.y);
}

bool ReadVec4Field(std::istream& in, vec4& value) {
  float parts[4];
  ReadValueLine(in, fieldLineBuffer);
  if (!ParseVec4Text(fieldLineBuffer, parts)) return false;
  value = vec4{parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// Goes through ReadStringField so that a tag's line takes the same form WriteStringField gives it.
bool ReadField(std::istream& in, Tag& tag) {
  std::string name;
  ReadStringField(in, name);
  tag = name;
  return true;
}

bool ReadStringField(std::istream& in, std::string& text) {
  ReadValueLine(in, fieldLineBuffer);
  text = fieldLineBuffer;
  for (char& c : text) {
    if (c == '\x7f') c = '\n';
  }
  return true;
}

// Returns true even when no texture results, so a missing one does not stop the fields after it
// from being read. Without an installed lookup the line is still consumed, which keeps later
// fields in step.
bool ReadTextureField(std::istream& in, Texture*& texture) {
  ReadValueLine(in, fieldLineBuffer);
  if (fieldLineBuffer == "None" || textureReferenceLookup == nullptr) {
    texture = nullptr;
  } else {
    texture = textureReferenceLookup(fieldLineBuffer);
  }
  return true;
}

bool ReadMaterialReference(std::istream& in, Material*& material) {
  ReadValueLine(in, fieldLineBuffer);
  if (fieldLineBuffer == "None" || materialReferenceLookup == nullptr) {
    material = nullptr;
  } else {
    // The path is passed as a reference to the shared buffer, so it is valid only until another
    // field is read.
    material = materialReferenceLookup(fieldLineBuffer);
  }
  return true;
}

// Every element needs at least its line feed, so the characters left in the stream bound the
// number of elements it can still hold.
static size_t RemainingLineCapacity(std::istream& in) {
  const size_t unknownStreamLimit = 1 << 20;
  // Measures by seeking to the end and back, leaving the read position where it was. A stream that
  // cannot tell its position gets the fixed limit instead.
  std::istream::pos_type here = in.tellg();
  if (here == std::istream::pos_type(-1)) return unknownStreamLimit;
  in.seekg(0, std::ios::end);
  std::istream::pos_type end = in.tellg();
  in.seekg(here);
  if (end == std::istream::pos_type(-1) || end < here) return unknownStreamLimit;
  return static_cast<size_t>(end - here);
}

bool ReadListCount(std::istream& in, size_t& count) {
  int number = 0;
  ReadValueLine(in, fieldLineBuffer);
  if (!ParseInt(fieldLineBuffer, number)) return false;
  if (number < 0) {
    LogDebugConsole("List count " + std::to_string(number) + " is negative");
    return false;
  }
  // The cast is sound only after the negative test above; -1 would otherwise become a huge count.
  count = static_cast<size_t>(number);
  if (count > kMaxListCount) {
    LogDebugConsole("List count " + std::to_string(number) + " is more than the " + std::to_string(kMaxListCount) +
                    " a list may hold; cut to " + std::to_string(kMaxListCount));
    count = kMaxListCount;
  }
  // A count line that ended the input without a line feed has set the end flag, and no elements
  // can follow. Asking for the position then would fail and give the fallback limit instead of 0.
  // For "500\na\nb\n", 4 characters remain after the count line, so 500 is cut to 4; this is an
  // upper bound, not the real number of elements.
  const size_t capacity = in.eof() ? 0 : RemainingLineCapacity(in);
  if (count > capacity) {
    LogDebugConsole("List count " + std::to_string(number) + " is more than its block holds; cut to " +
                    std::to_string(capacity));
    count = capacity;
  }
  return true;
}
