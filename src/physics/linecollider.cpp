/*
 * Keeps a segment's two points and direction in step, draws it as a debug outline and hands
 * collision checks to the test for the other collider's type.
 */
#include "physics/linecollider.h"

#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisiondispatch.h"
#include "physics/physicsservices.h"

std::string LineCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool LineCollider::Deserialize(std::istream& stream) { return true; }

Component* LineCollider::Clone() { return new LineCollider(*this); }

// Moving a point by writing start or end directly would leave direction describing the old
// segment.
void LineCollider::SetPoints(vec2 newStart, vec2 newEnd) {
  start = newStart;
  end = newEnd;
  direction = newEnd - newStart;
}

void LineCollider::Render() {
  if (!ShouldDrawOutline()) return;
  PhysicsServices::DrawLine(ColliderDebugColour, start, end);
}

bool LineCollider::CheckCollision(Collider* other) {
  switch (other->colliderType) {
    case ColliderTypeAABB:
      return IntersectLineAABB(this, static_cast<AABBCollider*>(other));
    case ColliderTypeCircle:
      return IntersectLineCircle(this, static_cast<CircleCollider*>(other));
    case ColliderTypeLine:
      return IntersectLineLine(this, static_cast<LineCollider*>(other));
    // Points, polygons and rectangles have no line test here and report no hit.
    default:
      return false;
  }
}
