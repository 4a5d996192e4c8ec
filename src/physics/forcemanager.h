#pragma once
// Timed forces of the rigid bodies and the list the force step walks once per level step.
#include <vector>

#include "system/mathutils.h"

class RigidBody2D;

struct TimedForce {
  bool active = false;
  vec2 force{0.0f, 0.0f};
  float elapsed = 0.0f;
  float duration = 0.0f;  // seconds; -1 for endless

  void Clear() { *this = TimedForce(); }
};

constexpr float EndlessForce = -1.0f;
// Slots 0 and 1 carry timed pushes, 2 gravity, 3 the landing friction (never summed).
constexpr int GravitySlot = 2;
constexpr int FrictionSlot = 3;
constexpr int ForceSlotCount = 4;

struct ForceRecord {
  TimedForce forces[ForceSlotCount];
  vec2 sum{0.0f, 0.0f};
  RigidBody2D* target = nullptr;
};

namespace ForceManager {

// Registered records in registration order (non-owning).
extern std::vector<ForceRecord*> records;

// Adds a record once; a record already listed stays where it is.
void Register(ForceRecord* record);
void Unregister(ForceRecord* record);
// Forces into velocities, once per level step after the object update pass.
void Update();
// Level and editor free: the list is emptied and its storage released.
void Clear();

}  // namespace ForceManager
