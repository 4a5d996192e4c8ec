#include "objects/addcomponentbyname.h"

#include "gamefiles/componentregistry.h"
#include "objects/gameobject.h"

Component* AddComponentByName(const std::string& typeName, GameObject* object) {
  if (!object) return nullptr;
  const ComponentTypeInfo* info = FindComponentType(typeName);
  if (!info) return nullptr;
  for (const char* required : info->requirements) RequireComponent(required, object);
  Component* component = info->add(*object);
  if (!component) return nullptr;
  component->Reset();
  return component;
}

void RequireComponent(const std::string& typeName, GameObject* object) {
  const ComponentTypeInfo* info = FindComponentType(typeName);
  if (!info || !object || info->isPresent(*object)) return;
  AddComponentByName(typeName, object);
}
