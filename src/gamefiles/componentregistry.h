#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "objects/componenttype.h"

// The 117 creatable classes in registration order; fixed at build time.
const std::vector<ComponentTypeInfo>& ComponentTypeList();
// Exact, case-sensitive lookup; none for any other text. Installed as componentTypeLookup.
const ComponentTypeInfo* FindComponentType(const std::string& typeName);

// What the editor offers: type names and short names sorted by byte order, and source-file
// names ("Animator.cpp") mapped to type names.
extern std::vector<const char*> componentTypeNames;
extern std::vector<const char*> componentShortNames;
extern std::unordered_map<std::string, std::string> componentFileMap;

constexpr const char* kComponentSourceExtension = ".cpp";

void RegisterComponentTypes();
// Unsigned byte order; a text that begins the other sorts first.
bool CompareTypeNames(const char* a, const char* b);
