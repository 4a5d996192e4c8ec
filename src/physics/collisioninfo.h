#pragma once
// Contact records handed to OnCollide. A record is built on the stack by the test that found the
// contact and delivered to both objects; the second side sees it flipped.
#include <cstdint>

#include "system/mathutils.h"

class Collider;

enum CollisionEdge : uint8_t {
  CollisionEdgeTop = 0,
  CollisionEdgeBottom = 1,
  CollisionEdgeLeft = 2,
  CollisionEdgeRight = 3,
  CollisionEdgeNone = 4,
};

struct CollisionInfo {
  Collider* self = nullptr;
  Collider* other = nullptr;
  vec2 contact{0.0f, 0.0f};  // (0, 0) for static overlaps
  bool overlap = false;      // static overlap (true) or swept hit (false)
  bool trigger = false;      // either side's "IsTrigger"
  vec2 normal{0.0f, 0.0f};   // only the swept circle-against-edge tests set it
  float timeOfImpact = 0.0f; // only the swept circle-circle test sets it (fraction of the step)

  virtual ~CollisionInfo() = default;
  // Swaps the two sides; contact, normal and time stay as they are.
  virtual CollisionInfo& Flip();
};

struct EdgeCollisionInfo : CollisionInfo {
  CollisionEdge selfEdge = CollisionEdgeNone;
  CollisionEdge otherEdge = CollisionEdgeNone;

  CollisionInfo& Flip() override;
};
