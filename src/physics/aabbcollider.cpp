/*
 * Keeps a box as local corners, derived from offset and size, and as world corners, derived from
 * the local ones through the owner's matrix. Loading or editing refreshes the local pair; the
 * update calls then refresh the world pair, which the outline is drawn from. Collision checks are
 * routed by the other collider's shape type to a function for that pair.
 */
#include "physics/aabbcollider.h"

#include <algorithm>

#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/circlecollider.h"
#include "physics/collisiondispatch.h"
#include "physics/linecollider.h"
#include "physics/physicsservices.h"
#include "physics/pointcollider.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"

Component* AABBCollider::Clone() { return new AABBCollider(*this); }

void AABBCollider::UpdateLocalCorners() {
  localMin = offset - size * 0.5f;
  localMax = offset + size * 0.5f;
}

void AABBCollider::UpdateBounds() {
  transform->UpdateWorldMatrix();
  mat3 matrix = transform->worldMatrix;
  // A mirrored box keeps its minimum corner at the minimum.
  if (transform->globalScale.x < 0.0f) matrix.MultiplyInPlace(Mat3Scale(vec2{-1.0f, 1.0f}));
  if (transform->globalScale.y < 0.0f) matrix.MultiplyInPlace(Mat3Scale(vec2{1.0f, -1.0f}));
  worldMin = Mat3MulPoint(matrix, localMin);
  worldMax = Mat3MulPoint(matrix, localMax);
  // Unrotated, the two transformed corners already span the box.
  if (transform->globalRotation == 0.0f) return;
  // A turned box needs all four corners: a centred unit box at 45 degrees is about 1.41 wide, yet
  // its two diagonal corners alone would give zero width.
  const vec2 corners[4] = {worldMin, worldMax, Mat3MulPoint(matrix, vec2{localMin.x, localMax.y}),
                           Mat3MulPoint(matrix, vec2{localMax.x, localMin.y})};
  // Starting from a real corner keeps the envelope from stretching to the world origin.
  worldMin = corners[0];
  worldMax = corners[0];
  for (const vec2& corner : corners) {
    worldMin = vec2{std::min(worldMin.x, corner.x), std::min(worldMin.y, corner.y)};
    worldMax = vec2{std::max(worldMax.x, corner.x), std::max(worldMax.y, corner.y)};
  }
}

void AABBCollider::Render() {
  if (!ShouldDrawOutline()) return;
  PhysicsServices::DrawRect(ColliderDebugColour, worldMin, vec2{worldMin.x, worldMax.y}, worldMax,
                            vec2{worldMax.x, worldMin.y});
}

// Each pair function takes its shapes in a fixed order, so this box is passed second to all but
// the box test.
bool AABBCollider::CheckCollision(Collider* other) {
  switch (other->colliderType) {
    case ColliderTypeAABB:
      return CollideAABBAABB(this, static_cast<AABBCollider*>(other));
    case ColliderTypePolygon:
      return CollidePolygonAABB(static_cast<PolygonCollider*>(other), this);
    case ColliderTypeCircle:
      return CollideCircleAABB(static_cast<CircleCollider*>(other), this);
    case ColliderTypeRect:
      return CollideRectAABB(static_cast<RectCollider*>(other), this);
    case ColliderTypeLine:
      return IntersectLineAABB(static_cast<LineCollider*>(other), this);
    case ColliderTypePoint:
      return CollidePointInAABB(static_cast<PointCollider*>(other), this);
    default:
      return false;
  }
}

std::string AABBCollider::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Collider::Serialize(); }

bool AABBCollider::Deserialize(std::istream& stream) {
  bool ok = ReadFieldsOf(stream, *this) && ReadBaseBlock(stream);
  // The corners are not stored, so they are rebuilt from the size and offset just read.
  UpdateLocalCorners();
  CacheBodyAndTagCount();
  return ok;
}

void AABBCollider::Fields(FieldVisitor& v) { v.Field("Size", size); }

void AABBCollider::DrawInspector() {
  Collider::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
