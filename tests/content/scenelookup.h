#pragma once
#include "physics/rigidbody2d.h"
// Finding the pieces of the running scene by name, for the content tests.
#include <SDL.h>

#include <string>

#include "content/gamerun.h"
#include "objects/gameobject.h"

namespace scenelookup {

inline GameObject* Object(const std::string& name) { return GameObject::Find(name); }

// The named object's component of class T, or null.
template <class T>
T* Part(const std::string& name) {
  GameObject* object = Object(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The named object's world position, or the origin when there is none.
inline vec2 Where(const std::string& name) {
  GameObject* object = Object(name);
  return object ? object->transform.globalPosition : vec2{0.0f, 0.0f};
}

// The screen pixel of a world point with the camera where it is now.
// Puts a named object at a world point, at rest.
inline void Place(const std::string& name, vec2 to) {
  GameObject* object = Object(name);
  if (!object) return;
  object->transform.SetPosition(to);
  if (auto* body = object->GetComponent<RigidBody2D>()) body->velocity = {0.0f, 0.0f};
}

inline SDL_Point ScreenOf(vec2 world) { return gamerun::ScreenOfWorldNow(world.x, world.y); }

}  // namespace scenelookup
