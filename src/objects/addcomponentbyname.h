#pragma once
#include <string>

class Component;
class GameObject;

// Creates a component from its exact type name ("class Animator"): the classes it requires
// first (each created by name when no component of that class or a subclass is there), then
// the class itself with its OnAttach, then Reset. None for an unknown name or a type the object
// already holds; an unknown name changes nothing.
Component* AddComponentByName(const std::string& typeName, GameObject* object);

// Creates the required class by name unless the object holds one of it or of a subclass.
void RequireComponent(const std::string& typeName, GameObject* object);
