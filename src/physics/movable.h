#pragma once
// Anything that carries a velocity the engine or game code moves it by. The pending velocity set
// during the collision pass replaces the velocity right after the next move.
#include "system/mathutils.h"
#include "objects/component.h"

class Movable : public Component {
 public:
  vec2 velocity{0.0f, 0.0f};
  bool keepVelocityX = false;  // one-step requests to keep the carried platform velocity
  bool keepVelocityY = false;
  vec2 pendingVelocity{0.0f, 0.0f};
  bool hasPendingVelocity = false;

  virtual vec2& GetVelocity() { return velocity; }
  virtual void SetVelocity(vec2 value) { velocity = value; }
  virtual void KeepVelocityX() { keepVelocityX = true; }
  virtual void KeepVelocityY() { keepVelocityY = true; }
  virtual void SetPendingVelocity(vec2 value);
  virtual void ClearPendingVelocity() { hasPendingVelocity = false; }
  // The tile collisions cancel one axis of a pending velocity, or set one when none is pending.
  virtual void CancelPendingVelocityX(vec2 value);
  virtual void CancelPendingVelocityY(vec2 value);
};
