/*
 * Carries one collider through the tile sweep and hands the outcome to its object's Movable. The
 * collider is first reduced to an axis-aligned box, and SweepBox then tests that box against the
 * tiles for the coming dt. Only a hit changes the Movable: without flags its velocity is left as
 * it was.
 */
#include "components/environment/tilepass.h"

#include "components/environment/tilecollisions.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/linecollider.h"
#include "physics/movable.h"

namespace TilemapManager {
namespace {

// A circle is swept as its bounding square: centre (2, 3) with radius 1 gives (1, 2) to (3, 4).
// For another collider type low and high are not set, so the caller must check the result first.
bool BoxOf(Collider* collider, vec2& low, vec2& high) {
  if (AABBCollider* box = dynamic_cast<AABBCollider*>(collider)) {
    low = box->worldMin;
    high = box->worldMax;
    return true;
  }
  if (CircleCollider* circle = dynamic_cast<CircleCollider*>(collider)) {
    low = circle->centre - vec2{circle->radius, circle->radius};
    high = circle->centre + vec2{circle->radius, circle->radius};
    return true;
  }
  return false;
}

}  // namespace

int ResolveTileCollision(GameObject* object, float dt, Collider* collider) {
  if (!object || !collider) return 0;
  Movable* movable = object->GetComponent<Movable>();
  vec2 low, high;
  if (!movable || !BoxOf(collider, low, high)) return 0;
  vec2 velocity = movable->GetVelocity();
  const int flags = SweepBox(low, high, velocity, dt);
  if (flags == 0) return 0;
  const bool horizontal = flags & (kTileHitLeft | kTileHitRight);
  const bool vertical = flags & (kTileHitAbove | kTileHitBelow);
  if (horizontal) movable->KeepVelocityX();
  if (vertical) movable->KeepVelocityY();
  movable->SetVelocity(velocity);
  // The pending velocity keeps only the free axis. With flags 2 (below) and a shortened velocity
  // of (3, -1) it is (3, 0), and only the Y cancel is called.
  vec2 pending = velocity;
  if (horizontal) pending.x = 0.0f;
  if (vertical) pending.y = 0.0f;
  if (horizontal) movable->CancelPendingVelocityX(pending);
  if (vertical) movable->CancelPendingVelocityY(pending);
  return flags;
}

bool RayCast(LineCollider* line) { return line && RayCastSegment(line->start, line->end); }

}  // namespace TilemapManager
