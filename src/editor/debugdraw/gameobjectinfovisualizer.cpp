/*
 * Shows debug text above game objects from a fixed pool of text blocks. AddDebugInfo formats a
 * label and value while the display is on, the map finds or claims the object's block, and the
 * block takes the text on its next free line and moves to the object. DrawAndRelease renders the
 * lines and frees the values, so they must be added again for each draw, while a block stays with
 * its object until Initialize. Load builds the text objects first, and Unload deletes them.
 */
#include "editor/debugdraw/gameobjectinfovisualizer.h"

#include <cstdio>

#include "components/fontrenderer.h"
#include "objects/gameobject.h"
#include "system/debugconsole.h"
#include "physics/collider.h"

bool ShowObjectInfo = false;
GameObject* GOInfoParent = nullptr;

namespace GameObjectInfoVisualizer {

InfoChunk chunks[InfoChunkCount];
std::unordered_map<GameObject*, InfoChunk*> chunkMap_;

}  // namespace GameObjectInfoVisualizer

namespace {

constexpr float kLineSpacing = 15.0f;
constexpr float kNameHeight = 100.0f;
constexpr float kTextScale = 0.3f;

// Cuts the text at InfoTextLimit bytes. The line keeps its text even when it has no object to show
// it.
void SetLineText(InfoLine& line, const std::string& text) {
  line.text = text.size() > InfoTextLimit ? text.substr(0, InfoTextLimit) : text;
  if (line.object == nullptr) return;
  // Shown as it is: a '%' in a name is no format directive.
  if (FontRenderer* font = line.object->GetComponent<FontRenderer>()) font->SetPlainText(line.text);
}

}  // namespace

// Makes the line objects once; later calls just change their text and position. The lines start
// free and hang under GOInfoParent, which therefore has to exist first if it is to switch and
// delete them.
void InfoChunk::Build() {
  for (int i = 0; i < InfoLinesPerChunk; ++i) {
    GameObject* object = new GameObject("GOInfoText", vec2{0.0f, -kLineSpacing * i}, 0.0f,
                                        vec2{1.0f, 1.0f}, true);
    if (FontRenderer* font = object->AddComponent<FontRenderer>(0.2f, 0.2f, 0.2f)) {
      font->textColor = vec4{0.0f, 1.0f, 0.0f, 1.0f};
    }
    if (GOInfoParent != nullptr) GOInfoParent->transform.AddChild(object);
    object->transform.SetScale(kTextScale, kTextScale);
    lines[i].object = object;
    lines[i].used = false;
  }
  position = vec2{0.0f, 0.0f};
}

void InfoChunk::AddLine(const std::string& text) {
  for (InfoLine& line : lines) {
    if (line.used) continue;
    SetLineText(line, text);
    line.used = true;
    return;
  }
}

void InfoChunk::PlaceAt(vec2 objectPosition) {
  position = objectPosition;
  for (int i = 0; i < InfoLinesPerChunk; ++i) {
    if (lines[i].object == nullptr) continue;
    lines[i].object->transform.SetPosition(objectPosition.x,
                                           objectPosition.y + kNameHeight - kLineSpacing * i);
  }
}

namespace GameObjectInfoVisualizer {

bool Load() {
  try {
    GOInfoParent = new GameObject("GOInfo Parent", vec2{0.0f, 0.0f}, 0.0f, vec2{1.0f, 1.0f}, true);
    GOInfoParent->SetActive(ShowObjectInfo, true);
    for (InfoChunk& chunk : chunks) chunk.Build();
    GOInfoParent->SetActive(ShowObjectInfo, true);
  } catch (...) {
    return false;
  }
  return true;
}

// Gives every block back and forgets which object had which. Flags and map must be reset together:
// a map entry left behind would lead to a block that another object may claim.
bool Initialize() {
  for (InfoChunk& chunk : chunks) {
    chunk.used = false;
    chunk.position = vec2{0.0f, 0.0f};
    for (InfoLine& line : chunk.lines) {
      SetLineText(line, "");
      line.used = false;
    }
  }
  chunkMap_.clear();
  return true;
}

void AddLineToObjectInMap(GameObject* object, const std::string& text) {
  auto found = chunkMap_.find(object);
  if (found == chunkMap_.end()) {
    InfoChunk* freeChunk = nullptr;
    for (InfoChunk& chunk : chunks) {
      if (!chunk.used) {
        freeChunk = &chunk;
        break;
      }
    }
    // A null is stored too when the pool is empty. Later calls then find the entry and return
    // without another search or message.
    chunkMap_[object] = freeChunk;
    if (freeChunk == nullptr) {
      // Reported once per object; the program goes on without its block.
      LogDebugConsole(
          "Error: GameObjectInfoVisualizer::AddLineToObjectInMap failed to get chunk! Allocate "
          "more buffer if needed! (chunkMap_[GOptr], editor\\debugdraw\\gameobjectinfovisualizer)");
      return;
    }
    freeChunk->used = true;
    // The name is copied when the block is claimed, so a later change of name does not show until
    // the block is claimed anew.
    SetLineText(freeChunk->lines[0], object->name);
    freeChunk->lines[0].used = true;
    // The lookup above gave the end of the map, so the new entry has to be looked up before it is
    // read.
    found = chunkMap_.find(object);
  }
  InfoChunk* chunk = found->second;
  if (chunk == nullptr) return;
  chunk->AddLine(text);
  // Done with each added line, so the block follows a moving object.
  chunk->PlaceAt(object->transform.globalPosition);
}

void DrawAndRelease() {
  for (InfoChunk& chunk : chunks) {
    // Blocks are claimed from the front and given back all together, so the first free one ends
    // the search. The same holds for lines within a block.
    if (!chunk.used) break;
    for (int i = 0; i < InfoLinesPerChunk; ++i) {
      InfoLine& line = chunk.lines[i];
      if (!line.used) break;
      if (line.object != nullptr && line.object->isActive) {
        if (line.object->renderer != nullptr) line.object->renderer->Render();
        if (line.object->collider != nullptr) line.object->collider->Render();
      }
      if (i != 0) line.used = false;
    }
  }
}

// The line pointers are cleared as well, because the objects they name go with the parent; text
// setting, placing and drawing all skip a null one.
void Unload() {
  GameObject::DeleteTree(GOInfoParent);
  GOInfoParent = nullptr;
  for (InfoChunk& chunk : chunks) {
    for (InfoLine& line : chunk.lines) line.object = nullptr;
  }
}

}  // namespace GameObjectInfoVisualizer

std::string FormatDebugInfo(const char* label, bool value) {
  return std::string(label) + ":  " + (value ? "True" : "False");
}

std::string FormatDebugInfo(const char* label, int value) {
  return std::string(label) + ":  " + std::to_string(value);
}

std::string FormatDebugInfo(const char* label, size_t value) {
  return std::string(label) + ":  " + std::to_string(value);
}

namespace {

std::string FormatFloat(float value) {
  char buffer[64];
  // Six decimals: 1.5 becomes "1.500000". The largest float needs 39 digits before the point,
  // which still fits in the buffer.
  std::snprintf(buffer, sizeof(buffer), "%f", value);
  return buffer;
}

}  // namespace

std::string FormatDebugInfo(const char* label, float value) {
  return std::string(label) + ":  " + FormatFloat(value);
}

std::string FormatDebugInfo(const char* label, const std::string& value) {
  return std::string(label) + ":  " + value;
}

// Both parts repeat the label: "pos" with (1, 2) gives "pos.x:  1.000000, pos.y:  2.000000".
std::string FormatDebugInfo(const char* label, const vec2& value) {
  return std::string(label) + ".x:  " + FormatFloat(value.x) + ", " + label + ".y:  " +
         FormatFloat(value.y);
}

// Plain text is shown without the label. The value must not be null, since a std::string is built
// from it.
std::string FormatDebugInfo(const char* label, const char* value) { return value; }

// The flag is tested first, so no text is formatted while the display is off.
template <class T>
void GameObject::AddDebugInfo(const char* label, T value) {
  if (!ShowObjectInfo) return;
  GameObjectInfoVisualizer::AddLineToObjectInMap(this, FormatDebugInfo(label, value));
}

// The template's body is in this source file, so other sources can link only to the types listed
// here. A new type needs a FormatDebugInfo overload and a line here.
template void GameObject::AddDebugInfo<bool>(const char*, bool);
template void GameObject::AddDebugInfo<int>(const char*, int);
template void GameObject::AddDebugInfo<size_t>(const char*, size_t);
template void GameObject::AddDebugInfo<float>(const char*, float);
template void GameObject::AddDebugInfo<std::string>(const char*, std::string);
template void GameObject::AddDebugInfo<vec2>(const char*, vec2);
template void GameObject::AddDebugInfo<const char*>(const char*, const char*);
