#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/tag.h"

// Component values are stored one per line, without keys: the position of a line says which field
// it belongs to, so a class's Serialize and Deserialize must list the same kinds in the same order.
//
//   WriteFields(enabled, speed, name)          -> "1\n2.500000\nBob\n"
//   ReadFields(in, enabled, speed, name)        reads them back; false after the first bad value
//
// A failed value keeps what the field held and stops the rest of the chain; the failure is logged
// as "Error when deserializing!" in the debug console.

class Texture;
class Material;
class Prefab;

// The line most recently taken by a value reader (lines of any length are read whole).
extern std::string fieldLineBuffer;

// Takes the next line (a trailing '\r' is dropped). At the end of the input the line is empty and
// the stream's end-of-file flag is set.
void ReadValueLine(std::istream& in, std::string& line);

// Decimal conversions of value and key lines: leading blanks skipped, an optional sign, conversion
// stops at the first character that cannot continue the number. False when there are no digits or
// the number is out of the type's range; the value is then left unchanged.
bool ParseInt(const std::string& text, int& value);
bool ParseUInt(const std::string& text, unsigned int& value);  // 0 to 4294967295
bool ParseUInt64(const std::string& text, uint64_t& value);
bool ParseFloat(const std::string& text, float& value);
// vec2 line: x is the leading number, y the number after the first blank (x again without one).
bool ParseVec2Text(const std::string& text, float& x, float& y);
// vec4 line: four numbers after successive blanks; when the blanks run out the last repeats.
bool ParseVec4Text(const std::string& text, float out[4]);

// Single-value writers: the text of one value including its line feed. Writers never fail.
std::string WriteBoolField(bool value);
std::string WriteIntField(int value);
std::string WriteUIntField(unsigned int value);
std::string WriteUInt64Field(uint64_t value);
std::string WriteFloatField(float value);  // "%f"
std::string WriteVec2Field(const vec2& value);  // "x y"
std::string WriteVec4Field(const vec4& value);  // "r g b a"
std::string WriteStringField(const std::string& text);  // '\n' stored as 0x7F, "" as "None"
std::string WriteTextureReference(const Texture* texture);  // path or "None"
std::string WriteMaterialReference(const Material* material);  // path or "None"
std::string WritePrefabReference(const Prefab* prefab);  // path or "None"

// Single-value readers: true when the value converted; a failure leaves the field unchanged.
bool ReadBoolField(std::istream& in, bool& value);  // any non-zero number is true
bool ReadIntField(std::istream& in, int& value);
bool ReadIntField(std::istream& in, unsigned int& value);
bool ReadUInt64Field(std::istream& in, uint64_t& value);
bool ReadFloatField(std::istream& in, float& value);
bool ReadVec2Field(std::istream& in, vec2& value);
bool ReadVec4Field(std::istream& in, vec4& value);
bool ReadStringField(std::istream& in, std::string& text);  // never fails
bool ReadTextureField(std::istream& in, Texture*& texture);
bool ReadMaterialReference(std::istream& in, Material*& material);
bool ReadPrefabReference(std::istream& in, Prefab*& prefab);

// Resource lookups behind the reference readers and writers. The render manager installs the
// texture and material ones at start-up; until then references read as none and write as "None".
extern Texture* (*textureReferenceLookup)(const std::string& path);  // "None" never reaches it
extern Material* (*materialReferenceLookup)(const std::string& path);
extern std::string (*texturePathOf)(const Texture* texture);
extern std::string (*materialPathOf)(const Material* material);

// A list's count line: a negative count fails; a count beyond kMaxListCount, or beyond what the
// rest of the stream can hold (a character per element), is cut to that and logged, so no file can
// make a reader allocate wildly.
constexpr size_t kMaxListCount = size_t(1) << 16;
bool ReadListCount(std::istream& in, size_t& count);

// Overloads through which WriteFields and ReadFields pick each value's line form.
inline std::string WriteField(bool value) { return WriteBoolField(value); }
inline std::string WriteField(int value) { return WriteIntField(value); }
inline std::string WriteField(unsigned int value) { return WriteUIntField(value); }
inline std::string WriteField(uint64_t value) { return WriteUInt64Field(value); }
inline std::string WriteField(float value) { return WriteFloatField(value); }
inline std::string WriteField(const vec2& value) { return WriteVec2Field(value); }
inline std::string WriteField(const vec4& value) { return WriteVec4Field(value); }
inline std::string WriteField(const std::string& text) { return WriteStringField(text); }
inline std::string WriteField(const Tag& tag) { return WriteStringField(tag.name); }
inline std::string WriteField(const Texture* texture) { return WriteTextureReference(texture); }
inline std::string WriteField(const Material* material) { return WriteMaterialReference(material); }
inline std::string WriteField(const Prefab* prefab) { return WritePrefabReference(prefab); }
std::string WriteField(const char* text) = delete;  // would silently write a bool

inline bool ReadField(std::istream& in, bool& value) { return ReadBoolField(in, value); }
inline bool ReadField(std::istream& in, int& value) { return ReadIntField(in, value); }
inline bool ReadField(std::istream& in, unsigned int& value) { return ReadIntField(in, value); }
inline bool ReadField(std::istream& in, uint64_t& value) { return ReadUInt64Field(in, value); }
inline bool ReadField(std::istream& in, float& value) { return ReadFloatField(in, value); }
inline bool ReadField(std::istream& in, vec2& value) { return ReadVec2Field(in, value); }
inline bool ReadField(std::istream& in, vec4& value) { return ReadVec4Field(in, value); }
inline bool ReadField(std::istream& in, std::string& text) { return ReadStringField(in, text); }
bool ReadField(std::istream& in, Tag& tag);  // the name as one text line
inline bool ReadField(std::istream& in, Texture*& texture) { return ReadTextureField(in, texture); }
inline bool ReadField(std::istream& in, Material*& material) { return ReadMaterialReference(in, material); }
inline bool ReadField(std::istream& in, Prefab*& prefab) { return ReadPrefabReference(in, prefab); }

// Lists: a count line, then the element lines in order.
template <typename T>
std::string WriteField(const std::vector<T>& list) {
  std::string text = WriteUInt64Field(list.size());
  for (const T& element : list) text += WriteField(element);
  return text;
}

// The elements are appended as they are read, so the memory follows the text and not the count
// line (a count of millions over a few lines would otherwise be allocated first); a bad element
// stops the list there, holding the elements before it.
template <typename T>
bool ReadField(std::istream& in, std::vector<T>& list) {
  size_t count = 0;
  if (!ReadListCount(in, count)) return false;
  list.clear();
  for (size_t i = 0; i < count; ++i) {
    T element{};
    if (!ReadField(in, element)) return false;
    list.push_back(std::move(element));
  }
  return true;
}

inline std::string WriteStringList(const std::vector<std::string>& texts) { return WriteField(texts); }
inline std::string WriteIntList(const std::vector<int>& values) { return WriteField(values); }
inline std::string WriteTagList(const std::vector<Tag>& tags) { return WriteField(tags); }
inline bool ReadStringList(std::istream& in, std::vector<std::string>& texts) { return ReadField(in, texts); }
inline bool ReadIntList(std::istream& in, std::vector<int>& values) { return ReadField(in, values); }
inline bool ReadTagList(std::istream& in, std::vector<Tag>& tags) { return ReadField(in, tags); }

void LogDeserializeError();

template <typename... Values>
std::string WriteFields(const Values&... values) {
  return (std::string() + ... + WriteField(values));
}

// Reads the lines WriteFields wrote for the same kinds. Stops at the first value that meets the end
// of the stream or does not convert, logs once and returns false; the lines after it stay unread.
template <typename First, typename... Rest>
bool ReadFields(std::istream& in, First& first, Rest&... rest) {
  if (in.eof() || !ReadField(in, first)) {
    LogDeserializeError();
    return false;
  }
  if constexpr (sizeof...(Rest) > 0) {
    return ReadFields(in, rest...);
  } else {
    return true;
  }
}
