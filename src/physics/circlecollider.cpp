/*
 * Keeps a circle's world centre and radius up to date from the owner's transform, and picks the
 * pair test for the other collider's shape. The size exists twice: a signed value for the
 * inspector and its magnitude, which is saved and from which the radius is computed. Loading and
 * editing bring the two together, and the next update carries the result into the world values.
 */
#include "physics/circlecollider.h"

#include <algorithm>
#include <cmath>

#include "objects/gameobject.h"
#include "objects/fieldvisitor.h"
#include "physics/aabbcollider.h"
#include "physics/collisiondispatch.h"
#include "physics/physicsservices.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"

Component* CircleCollider::Clone() { return new CircleCollider(*this); }

void CircleCollider::UpdateBounds() {
  centre = transform->globalPosition + centreOffset;
  const vec2 scale = transform->globalScale;
  // The larger axis decides, so an unevenly scaled owner still has a circle: scale (-3, 2) with
  // magnitude 1 gives radius 1.5.
  radius = std::max(std::fabs(scale.x), std::fabs(scale.y)) * sizeMagnitude * 0.5f;
}

void CircleCollider::OnInspectorChanged() {
  // UpdateBounds reads only these derived values, so an edit has no effect on the circle until
  // they are renewed.
  sizeMagnitude = std::fabs(size);
  centreOffset = offset;
}

void CircleCollider::Render() {
  if (!ShouldDrawOutline()) return;
  // Drawn round the owner's position; the offset is not shown.
  PhysicsServices::DrawCircle(ColliderDebugColour, transform->globalPosition, radius, 16);
}

bool CircleCollider::CheckCollision(Collider* other) {
  switch (other->colliderType) {
    case ColliderTypeAABB:
      return CollideCircleAABB(this, static_cast<AABBCollider*>(other));
    case ColliderTypePolygon:
      return CollidePolygonCircle(static_cast<PolygonCollider*>(other), this);
    case ColliderTypeCircle:
      return CollideCircleCircle(this, static_cast<CircleCollider*>(other));
    case ColliderTypeRect:
      return CollideRectCircle(static_cast<RectCollider*>(other), this);
    default:
      return false;
  }
}

std::string CircleCollider::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Collider::Serialize();
}

bool CircleCollider::Deserialize(std::istream& stream) {
  bool ok = ReadFieldsOf(stream, *this) && ReadBaseBlock(stream);
  sizeMagnitude = std::fabs(sizeMagnitude);
  // The signed size is not stored, so it restarts from the loaded magnitude.
  size = sizeMagnitude;
  centreOffset = offset;
  CacheBodyAndTagCount();
  return ok;
}

void CircleCollider::DrawInspector() {
  Collider::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}

// The file keeps the magnitude; the inspector edits the signed size, taken over on a change.
void CircleCollider::Fields(FieldVisitor& v) {
  v.Field("Size magnitude", sizeMagnitude, {.inspected = false});
  v.Field("Size", size, {.stored = false});
}
