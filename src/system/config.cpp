/*
 * Keeps the program's settings in the global config and carries them to and from a twelve-line
 * text file. LoadConfig splits the file into lines, ParseConfigLines copies each value over the
 * one already held, and CheckConfigValues then puts unusable values back to their defaults.
 * SaveConfig goes the other way through FormatConfig, which writes all the lines from memory. A
 * line is known by its position alone, so the prefix list, the parser and the formatter must keep
 * the same order.
 */
#include "system/config.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "system/debugconsole.h"
#include "platform/files.h"

Config config;

const std::vector<std::string> kConfigPrefixes = {
    "Window position: ", "Window size: ",    "Camera position: ", "Camera zoom: ",
    "Camera roll: ",     "Projected FPS: ",  "Font: ",            "Default shader: ",
    "Default texture: ", "Default material: ", "Resource folder: ", "Level: ",
};

namespace {

// atoi without its undefined overflow: out-of-range values saturate.
int32_t ParseInt(const char* text) {
  errno = 0;
  // strtol skips leading blanks and stops at the first character that is not part of the number,
  // so a caller may point at the blank before a number. Text without digits gives 0.
  const long value = std::strtol(text, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// strtod also accepts "nan" and "inf"; CheckConfigValues turns those away later.
float ParseFloat(const char* text) { return static_cast<float>(std::strtod(text, nullptr)); }

// The text of line `index` after its prefix, or null when the line is missing or too short.
const std::string* ValueLine(const std::vector<std::string>& lines, size_t index) {
  // A line exactly as long as its prefix passes: its value is then empty, which reads as 0 for a
  // number and as an empty string for text. The index must be one of the twelve prefix positions,
  // since only the line count is checked.
  if (index >= lines.size() || lines[index].size() < kConfigPrefixes[index].size()) return nullptr;
  return &lines[index];
}

// Position of the first blank at or after `from`, or npos.
size_t BlankFrom(const std::string& line, size_t from) {
  return from > line.size() ? std::string::npos : line.find(' ', from);
}

void ReadIntPair(const std::vector<std::string>& lines, size_t index, int32_t& first,
                 int32_t& second) {
  const std::string* line = ValueLine(lines, index);
  if (!line) return;
  // In "Window size: 800 600" the prefix takes 13 characters, so 800 is read from position 13, the
  // next blank is at 16, and the second number is parsed from there.
  const size_t start = kConfigPrefixes[index].size();
  first = ParseInt(line->c_str() + start);
  const size_t blank = BlankFrom(*line, start);
  if (blank != std::string::npos) second = ParseInt(line->c_str() + blank);
}

void ReadVec3(const std::vector<std::string>& lines, size_t index, vec3& value) {
  const std::string* line = ValueLine(lines, index);
  if (!line) return;
  const size_t start = kConfigPrefixes[index].size();
  value.x = ParseFloat(line->c_str() + start);
  const size_t firstBlank = BlankFrom(*line, start);
  if (firstBlank == std::string::npos) return;
  value.y = ParseFloat(line->c_str() + firstBlank);
  // The search resumes one past the first blank, or it would find that same blank again and z
  // would repeat y.
  const size_t secondBlank = BlankFrom(*line, firstBlank + 1);
  if (secondBlank != std::string::npos) value.z = ParseFloat(line->c_str() + secondBlank);
}

void ReadFloat(const std::vector<std::string>& lines, size_t index, float& value) {
  if (const std::string* line = ValueLine(lines, index)) {
    value = ParseFloat(line->c_str() + kConfigPrefixes[index].size());
  }
}

void ReadText(const std::vector<std::string>& lines, size_t index, std::string& value) {
  if (const std::string* line = ValueLine(lines, index)) {
    // Everything after the prefix is kept, blanks included, so a path below "Resource Files" stays
    // whole.
    value = line->substr(kConfigPrefixes[index].size());
  }
}

void ReadInt(const std::vector<std::string>& lines, size_t index, int32_t& value) {
  if (const std::string* line = ValueLine(lines, index)) {
    value = ParseInt(line->c_str() + kConfigPrefixes[index].size());
  }
}

void ReportConfig(const std::string& message) { LogDebugConsole("config.txt: " + message); }

std::string Text(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// A value outside [low, high] (or not a number) is put back to its default, with a message.
void KeepInRange(const char* name, float& value, float low, float high, float fallback) {
  if (std::isfinite(value) && value >= low && value <= high) return;
  ReportConfig(std::string("\"") + name + "\" " + Text(value) + " is outside " + Text(low) + " to " + Text(high) +
               ": " + Text(fallback) + " is used");
  value = fallback;
}

void KeepInRange(const char* name, int32_t& value, int32_t low, int32_t high, int32_t fallback) {
  if (value >= low && value <= high) return;
  ReportConfig(std::string("\"") + name + "\" " + std::to_string(value) + " is outside " + std::to_string(low) +
               " to " + std::to_string(high) + ": " + std::to_string(fallback) + " is used");
  value = fallback;
}

void KeepNamed(const char* name, std::string& value, const std::string& fallback) {
  if (!value.empty()) return;
  ReportConfig(std::string("\"") + name + "\" is empty: " + fallback + " is used");
  value = fallback;
}

}  // namespace

// Each number is judged alone, so its neighbour survives: a size of "10 600" becomes 1920 by 600,
// since 10 is below the minimum of 64. The fallbacks come from a freshly built Config and so
// follow the struct's initialisers.
void CheckConfigValues(Config& target) {
  const Config defaults;
  // Off every screen or too small to see, the window would be lost to the player.
  KeepInRange("Window position", target.windowX, -kConfigMaxWindowSize, kConfigMaxWindowSize, defaults.windowX);
  KeepInRange("Window position", target.windowY, -kConfigMaxWindowSize, kConfigMaxWindowSize, defaults.windowY);
  KeepInRange("Window size", target.windowWidth, kConfigMinWindowSize, kConfigMaxWindowSize, defaults.windowWidth);
  KeepInRange("Window size", target.windowHeight, kConfigMinWindowSize, kConfigMaxWindowSize, defaults.windowHeight);
  KeepInRange("Camera position", target.cameraPosition.x, -kConfigMaxCameraCoordinate, kConfigMaxCameraCoordinate,
              defaults.cameraPosition.x);
  KeepInRange("Camera position", target.cameraPosition.y, -kConfigMaxCameraCoordinate, kConfigMaxCameraCoordinate,
              defaults.cameraPosition.y);
  KeepInRange("Camera position", target.cameraPosition.z, -kConfigMaxCameraCoordinate, kConfigMaxCameraCoordinate,
              defaults.cameraPosition.z);
  KeepInRange("Camera zoom", target.cameraZoom, kConfigMinZoom, kConfigMaxZoom, defaults.cameraZoom);
  KeepInRange("Camera roll", target.cameraRoll, -kConfigMaxRoll, kConfigMaxRoll, defaults.cameraRoll);
  KeepInRange("Projected FPS", target.projectedFPS, kConfigMinFPS, kConfigMaxFPS, defaults.projectedFPS);
  KeepNamed("Font", target.fontFilename, defaults.fontFilename);
  KeepNamed("Default shader", target.defaultShaderFilename, defaults.defaultShaderFilename);
  KeepNamed("Default texture", target.defaultTextureFilename, defaults.defaultTextureFilename);
  KeepNamed("Default material", target.defaultMaterialFilename, defaults.defaultMaterialFilename);
  KeepNamed("Resource folder", target.resourceFolder, defaults.resourceFolder);
  KeepInRange("Level", target.level, 0, kConfigMaxLevel, defaults.level);
}

// The number given to each reader is both the line position and the prefix index. Values are
// stored unchecked, so CheckConfigValues has to run afterwards.
void ParseConfigLines(const std::vector<std::string>& lines, Config& target) {
  ReadIntPair(lines, 0, target.windowX, target.windowY);
  ReadIntPair(lines, 1, target.windowWidth, target.windowHeight);
  ReadVec3(lines, 2, target.cameraPosition);
  ReadFloat(lines, 3, target.cameraZoom);
  ReadFloat(lines, 4, target.cameraRoll);
  ReadFloat(lines, 5, target.projectedFPS);
  ReadText(lines, 6, target.fontFilename);
  ReadText(lines, 7, target.defaultShaderFilename);
  ReadText(lines, 8, target.defaultTextureFilename);
  ReadText(lines, 9, target.defaultMaterialFilename);
  ReadText(lines, 10, target.resourceFolder);
  ReadInt(lines, 11, target.level);
}

// Six digits round the larger values: a camera coordinate of 123456.78 is written as 123457, and
// 1000000 as 1e+06, which strtod reads back. The classic locale also keeps digit grouping out of
// the integers.
std::string FormatConfig(const Config& source) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // floats in general notation, six significant digits
  const auto& p = kConfigPrefixes;
  out << p[0] << source.windowX << ' ' << source.windowY << '\n';
  out << p[1] << source.windowWidth << ' ' << source.windowHeight << '\n';
  out << p[2] << source.cameraPosition.x << ' ' << source.cameraPosition.y << ' '
      << source.cameraPosition.z << '\n';
  out << p[3] << source.cameraZoom << '\n';
  out << p[4] << source.cameraRoll << '\n';
  out << p[5] << source.projectedFPS << '\n';
  out << p[6] << source.fontFilename << '\n';
  out << p[7] << source.defaultShaderFilename << '\n';
  out << p[8] << source.defaultTextureFilename << '\n';
  out << p[9] << source.defaultMaterialFilename << '\n';
  out << p[10] << source.resourceFolder << '\n';
  out << p[11] << source.level << '\n';
  return out.str();
}

void LoadConfig(const std::string& path) {
  // The path is stored before the read because SaveConfig, called below on failure, writes to
  // config.path.
  config.path = path;
  std::string text;
  if (!Platform::FileExists(path) || !Platform::ReadFile(path, text)) {
    // This writes the file only while the level in memory is below 4, as the default of 0 is.
    SaveConfig(4);
    return;
  }
  ParseConfigLines(Platform::SplitLines(text), config);
  CheckConfigValues(config);
}

void SaveConfig(int32_t level) {
  // With 4 stored, SaveConfig(4) returns here and SaveConfig(5) rewrites the file. Defaults put in
  // by CheckConfigValues reach the file only with such a rewrite.
  if (level <= config.level) return;
  config.level = level;
  // The level stays raised in memory either way; a failed write is reported, not fatal.
  std::string error;
  if (!Platform::WriteTextFileAtomic(config.path, FormatConfig(config), &error)) {
    LogDebugConsole("Could not save " + config.path + ": " + error);
  }
}
