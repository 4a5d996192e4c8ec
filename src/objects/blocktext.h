#pragma once
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "system/mathutils.h"

// Scene and prefab files are numbered blocks opened by "$n(Name)" and closed by "~n(Name)"; inside,
// object and transform fields are key lines ("  key = value"), component values bare value lines.

enum ImportSceneState {
  kSceneBlock = 0,
  kGameObjectBlock = 1,
  kTransformBlock = 2,
  kPrefabBlock = 3,
  kComponentBlock = 4,
  kTilemapBlock = 5,
};

// "  " + key + " = " + value + "\n".
std::string MakeKeyValueLine(const std::string& key, const std::string& value);
// "  " + key + " = {x, y}\n", numbers as "%f".
std::string MakeKeyVec2Line(const std::string& key, float x, float y);
inline std::string MakeKeyVec2Line(const std::string& key, const vec2& value) {
  return MakeKeyVec2Line(key, value.x, value.y);
}

// The value of a key line is everything after two blanks, the key and " = ": only the key's length
// is used, its text is not compared. False when the line is too short for the key.
bool KeyLineValue(const std::string& line, const std::string& key, std::string& value);
// Flags are true only for the exact value "1".
bool ReadKeyFlag(const std::string& line, const std::string& key, bool& flag);
bool ReadKeyInt(const std::string& line, const std::string& key, int& value);
bool ReadKeyUInt64(const std::string& line, const std::string& key, uint64_t& value);
bool ReadKeyFloat(const std::string& line, const std::string& key, float& value);
// "  key = {x, y}": y follows the first comma; without a comma y equals x.
bool ParseKeyVec2Line(const std::string& line, const std::string& key, float& x, float& y);
inline bool ParseKeyVec2Line(const std::string& line, const std::string& key, vec2& value) {
  return ParseKeyVec2Line(line, key, value.x, value.y);
}

// The number of a marker line: the text between the marker character and the first "(".
bool MarkerNumber(const std::string& line, int& number);

// Splits a file's lines (LF or CRLF) into blocks and hands each closed block to onBlock with a stream of its
// own lines. Problems (content outside every block, a close with nothing open or not matching the
// open block, unknown block numbers, blocks left open) are logged with the file name; nothing in
// the text can make it fail. collects(n) says which block kinds are kept; the others are dropped.
struct BlockReader {
  std::string fileName;
  std::function<bool(int number)> collects;
  // nextLine: index of the line after the closing marker. Returns how many of the lines after the
  // marker it took itself (the prefab total follows its block); they are not read as content.
  std::function<size_t(int number, std::istringstream& block, size_t nextLine)> onBlock;

  void Read(const std::string& text);
  // The same over lines handed out one by one (false after the last).
  void Read(const std::function<bool(std::string& line)>& nextLine);
};

// Reports a problem of a scene or prefab file: "<file> line <n>: <what>" (line 0: the whole file).
void LogFileProblem(const std::string& fileName, size_t lineNumber, const std::string& what);
