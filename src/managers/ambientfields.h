#pragma once
#include <vector>

#include "graphics/mathutils.h"

class GameObject;
class Prefab;

// Pieces the three ambient managers share: the prefab-list field, the span outline drawn in the
// editor while the manager is selected, and the check of the pool size read from a file.
bool InspectPrefabList(const char* label, std::vector<Prefab*>& prefabs);
bool ShouldOutlineSpan(const GameObject* owner);
void OutlineSpan(vec4 colour, vec2 corner, vec2 oppositeCorner);
// A negative count is 0; an absurd one (a damaged file) is cut so level start cannot stall.
int CheckedStorageNumber(int storageNumber, const char* typeName);
