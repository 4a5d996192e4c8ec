#pragma once
#include "physics/collider.h"

// A start point and a direction; never created by itself, its subclass sets the type code.
class RayCollider : public Collider {
 public:
  vec2 start{0.0f, 0.0f};
  vec2 direction{0.0f, 0.0f};  // end - start, not normalised

  RayCollider() : Collider(ColliderTypeLine) {}

  Component* Clone() override;
  void Render() override;
  bool CheckCollision(Collider* other) override { return false; }

 protected:
  explicit RayCollider(int32_t type) : Collider(type) {}
};
