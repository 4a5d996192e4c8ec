/*
 * Swaps a record's two sides in place, and an edge record's edges too.
 */
#include "physics/collisioninfo.h"

#include <utility>

CollisionInfo& CollisionInfo::Flip() {
  std::swap(self, other);
  return *this;
}

CollisionInfo& EdgeCollisionInfo::Flip() {
  CollisionInfo::Flip();
  std::swap(selfEdge, otherEdge);
  return *this;
}
