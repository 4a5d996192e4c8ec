/*
 * Draws the ray as a debug line a thousand times its direction's length.
 */
#include "physics/raycollider.h"

#include "physics/physicsservices.h"

Component* RayCollider::Clone() { return new RayCollider(*this); }

void RayCollider::Render() {
  if (!ShouldDrawOutline()) return;
  PhysicsServices::DrawLine(ColliderDebugColour, start, start + direction * 1000.0f);
}
