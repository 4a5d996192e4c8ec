#pragma once
// Object-info display: while ShowObjectInfo is on, components describe their state in a block of
// text lines drawn above their object. A fixed pool of 64 blocks of 8 lines is made once at
// start-up; line 0 of a block holds the object's name.
#include <string>
#include <unordered_map>

#include "system/mathutils.h"

class GameObject;

extern bool ShowObjectInfo;
extern GameObject* GOInfoParent;  // "GOInfo Parent": parent of every line object

constexpr int InfoChunkCount = 64;
constexpr int InfoLinesPerChunk = 8;
constexpr size_t InfoTextLimit = 259;  // what the text renderer's buffer holds

struct InfoLine {
  GameObject* object = nullptr;  // "GOInfoText"
  std::string text;
  bool used = false;
};

struct InfoChunk {
  bool used = false;
  vec2 position{0.0f, 0.0f};
  InfoLine lines[InfoLinesPerChunk];

  void Build();
  void AddLine(const std::string& text);
  void PlaceAt(vec2 objectPosition);
};

namespace GameObjectInfoVisualizer {

extern InfoChunk chunks[InfoChunkCount];
extern std::unordered_map<GameObject*, InfoChunk*> chunkMap_;

bool Load();
bool Initialize();
void AddLineToObjectInMap(GameObject* object, const std::string& text);
// The level draw: draws the used lines, then frees every value line (line 0 stays).
void DrawAndRelease();
// Shut-down: deletes GOInfoParent with its line objects.
void Unload();

}  // namespace GameObjectInfoVisualizer

namespace GOInfoVisualizer = GameObjectInfoVisualizer;

// The text of one line as GameObject::AddDebugInfo builds it.
std::string FormatDebugInfo(const char* label, bool value);
std::string FormatDebugInfo(const char* label, int value);
std::string FormatDebugInfo(const char* label, size_t value);
std::string FormatDebugInfo(const char* label, float value);
std::string FormatDebugInfo(const char* label, const std::string& value);
std::string FormatDebugInfo(const char* label, const vec2& value);
std::string FormatDebugInfo(const char* label, const char* value);
