#pragma once
#include <string>
#include <vector>

class Component;
class GameObject;

// One creatable component class: its type name, the classes it requires (in order) and the
// typed operations creation by name needs.
struct ComponentTypeInfo {
  const char* typeName;
  std::vector<const char*> requirements;
  Component* (*add)(GameObject& object);          // AddComponent<T>
  bool (*isPresent)(const GameObject& object);    // GetComponent<T> finds one
};

// Creation by name asks the game's table (gamefiles/componentregistry.h), which knows every class
// and installs its lookup at start. Exact, case-sensitive; none for any other text, and none
// before the table is installed.
extern const ComponentTypeInfo* (*componentTypeLookup)(const std::string& typeName);
const ComponentTypeInfo* LookUpComponentType(const std::string& typeName);
