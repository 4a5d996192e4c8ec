#pragma once
#include <functional>
#include <vector>

#include "system/mathutils.h"

class GameObject;
class Prefab;

// Pieces the three ambient managers share: the span outline drawn in the editor while the
// manager is selected, and the check of the pool size read from a file.
bool ShouldOutlineSpan(const GameObject* owner);
void OutlineSpan(vec4 colour, vec2 corner, vec2 oppositeCorner);
// A negative count is 0; an absurd one (a damaged file) is cut so level start cannot stall.
int CheckedStorageNumber(int storageNumber, const char* typeName);

// The settings block the three ambient managers share: the span's width, the pool size of each
// prefab and the generation clock. Each manager keeps the values at its own places in its text
// and its inspector.
struct AmbientGeneration {
  explicit AmbientGeneration(int storage) : storageNumber(storage) {}

  float xLength = 300.0f;       // "X length"
  int storageNumber;            // "Storage number"
  float generationTick = 0.2f;  // "Generation tick"
  int generationChance = 25;    // "Generation chance (0-100)"
  float tickTimer = 0.0f;

  // One step of the generation clock; attempt makes one launch.
  void Step(const std::function<void()>& attempt);
};
