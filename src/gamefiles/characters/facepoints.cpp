/*
 * Looks up where the face lies in a sheet's frame and converts it from pixels to a share of the
 * cell. Of is the entry point: ReadOnce loads the text file on first need, Read parses it into one
 * static table, and SheetOf turns a texture's path into the key. Frames between listed ones are
 * stored as NaN, which Of reports as not found.
 */
#include "gamefiles/characters/facepoints.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "graphics/texture.h"
#include "platform/files.h"
#include "system/debugconsole.h"

namespace FacePoints {

namespace {

constexpr const char* kTablePath = "Resource Files\\Textures\\Characters\\heads.txt";
// Also bounds the resize in Read, where one line with a huge frame number would otherwise allocate
// that many entries.
constexpr int kMostFrames = 4096;  // far past any sheet's cell count
constexpr double kMostPixels = 4096.0;

struct Table {
  bool read = false;
  std::map<std::string, std::vector<vec2>> faces;  // by sheet name, in pixels; NaN where missing
};

Table& TheTable() {
  static Table table;
  return table;
}

// The sheet's name: the texture file's name without folder and extension.
std::string SheetOf(const Texture* texture) {
  // Either slash ends the folder part, and just the last extension goes: "Characters\\a.b.png"
  // becomes "a.b".
  std::string name = texture->GetFilePath();
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Lines "<sheet> <frame> <x> <y>", pixels from the cell centre, x right, y up.
void Read(const std::string& text) {
  Table& table = TheTable();
  table.read = true;
  table.faces.clear();
  int lineNumber = 0;
  for (const std::string& line : Platform::SplitLines(text)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string sheet, rest;
    int frame = -1;
    double x = NAN, y = NAN;
    fields >> sheet >> frame >> x >> y;
    // A fifth word makes the line bad. The limits are written as <= so that a NaN fails them too.
    const bool ok = !fields.fail() && !(fields >> rest) && frame >= 0 && frame < kMostFrames &&
                    std::fabs(x) <= kMostPixels && std::fabs(y) <= kMostPixels;
    if (!ok) {
      LogDebugConsole("heads.txt line " + std::to_string(lineNumber) + " is no \"<sheet> <frame> <x> <y>\": skipped");
      continue;
    }
    std::vector<vec2>& faces = table.faces[sheet];
    // Gaps are filled with NaN: if a sheet's first line is for frame 3, the vector gets four
    // entries and 0 to 2 stay missing. A repeated frame overwrites the earlier one.
    if (faces.size() <= static_cast<size_t>(frame)) faces.resize(static_cast<size_t>(frame) + 1, vec2{NAN, NAN});
    faces[static_cast<size_t>(frame)] = vec2{static_cast<float>(x), static_cast<float>(y)};
  }
}

void ReadOnce() {
  Table& table = TheTable();
  if (table.read) return;
  // Set before the file is opened, so a missing file is tried and logged once and not at every
  // lookup.
  table.read = true;
  std::string text;
  if (!Platform::ReadFile(kTablePath, text)) {
    LogDebugConsole(std::string("No face points (") + kTablePath + "): a worn mask keeps to its body's head point");
    return;
  }
  Read(text);
}

}  // namespace

bool Of(const Texture* texture, int framesX, int framesY, int frame, vec2& share) {
  if (texture == nullptr || framesX < 1 || framesY < 1 || frame < 0) return false;
  ReadOnce();
  const auto found = TheTable().faces.find(SheetOf(texture));
  if (found == TheTable().faces.end() || static_cast<size_t>(frame) >= found->second.size()) return false;
  const vec2 pixels = found->second[static_cast<size_t>(frame)];
  const float cellWidth = static_cast<float>(texture->GetWidth()) / static_cast<float>(framesX);
  const float cellHeight = static_cast<float>(texture->GetHeight()) / static_cast<float>(framesY);
  // Testing x is enough, because a missing frame has NaN in both.
  if (std::isnan(pixels.x) || !(cellWidth > 0.0f) || !(cellHeight > 0.0f)) return false;
  // A 256 pixel wide texture with 4 frames across has 64 pixel cells, so x 16 becomes 0.25. share
  // is written on success alone.
  share = vec2{pixels.x / cellWidth, pixels.y / cellHeight};
  return true;
}

}  // namespace FacePoints
