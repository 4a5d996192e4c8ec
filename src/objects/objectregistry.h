#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "objects/tag.h"

class GameObject;

// Every registered ordinary object is filed under its own tag and under "All".
extern std::map<Tag, std::vector<GameObject*>> objectsByTag;
extern std::vector<GameObject*> editorObjects;
// Live registered ordinary objects, and the next ordinary uID.
extern uint64_t objectCount;
extern uint64_t editorObjectCount;

constexpr const char* kAllTag = "All";
