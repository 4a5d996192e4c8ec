#pragma once
#include "graphics/mathutils.h"

class Collider;

// The contact record handed to Component::OnCollide on both sides of a hit.
struct CollisionInfo {
  Collider* self = nullptr;
  Collider* other = nullptr;
  vec2 contactPoint;
  bool overlapping = false;
  bool isTrigger = false;
  vec2 normal;
  float timeOfImpact = 0.0f;
};

// A box-against-box contact also names the edge each side was hit on.
struct EdgeCollisionInfo : CollisionInfo {
  int selfEdge = 0;
  int otherEdge = 0;
};
