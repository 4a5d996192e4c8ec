/*
 * Turns a type name into a component on an object through an installable lookup pointer.
 * AddComponentByName and RequireComponent call each other, so requirements of requirements are
 * created depth first, each added and Reset before the class that needs it.
 */
#include "objects/addcomponentbyname.h"

#include "objects/componenttype.h"
#include "objects/gameobject.h"

const ComponentTypeInfo* (*componentTypeLookup)(const std::string& typeName) = nullptr;

const ComponentTypeInfo* LookUpComponentType(const std::string& typeName) {
  return componentTypeLookup ? componentTypeLookup(typeName) : nullptr;
}

Component* AddComponentByName(const std::string& typeName, GameObject* object) {
  if (!object) return nullptr;
  const ComponentTypeInfo* info = LookUpComponentType(typeName);
  if (!info) return nullptr;
  // This runs before add, so requirements created here stay even when add then yields none.
  for (const char* required : info->requirements) RequireComponent(required, object);
  Component* component = info->add(*object);
  if (!component) return nullptr;
  component->Reset();
  return component;
}

void RequireComponent(const std::string& typeName, GameObject* object) {
  const ComponentTypeInfo* info = LookUpComponentType(typeName);
  if (!info || !object || info->isPresent(*object)) return;
  AddComponentByName(typeName, object);
}
