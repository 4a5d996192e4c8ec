/*
 * Converts flags and texts to and from single lines of a stream, with ReadLine as the shared base
 * of both readers.
 */
#include "objects/fieldlines.h"

#include <stdexcept>

namespace FieldLines {

bool ReadLine(std::istream& stream, std::string& line) {
  line.clear();
  if (!std::getline(stream, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string WriteBool(bool value) { return value ? "1\n" : "0\n"; }

bool ReadBool(std::istream& stream, bool& value) {
  std::string line;
  if (!ReadLine(stream, line)) return false;
  try {
    // stoi ignores text after the number, so "1x" is true; no number or one out of range throws
    // and ends as false.
    value = std::stoi(line) != 0;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string WriteText(const std::string& text) {
  if (text.empty()) return "None\n";
  std::string line = text;
  for (char& c : line)
    if (c == '\n') c = '\x7f';
  return line + "\n";
}

bool ReadText(std::istream& stream, std::string& text) {
  std::string line;
  if (!ReadLine(stream, line) && stream.eof() && line.empty()) {
    text.clear();
    return false;
  }
  for (char& c : line)
    if (c == '\x7f') c = '\n';
  text = line;
  return true;
}

}  // namespace FieldLines
