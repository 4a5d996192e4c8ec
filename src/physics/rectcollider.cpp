/*
 * Builds a rectangle's four vertices from its width and height and leaves the world transform to
 * the polygon base. Only the size is saved, along with the base block, so after loading SetSize
 * must run, through OnInit, before the vertices match it.
 */
#include "physics/rectcollider.h"

#include "objects/fieldvisitor.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisiondispatch.h"

namespace {

// Counter-clockwise from the upper right, centred on the origin: width 2 and height 1 give (1,
// 0.5), (-1, 0.5), (-1, -0.5), (1, -0.5).
std::vector<vec2> RectVertices(float w, float h) {
  return {vec2{w / 2, h / 2}, vec2{-w / 2, h / 2}, vec2{-w / 2, -h / 2}, vec2{w / 2, -h / 2}};
}

}  // namespace

RectCollider::RectCollider(float width, float height)
    : PolygonCollider(ColliderTypeRect), width(width), height(height) {
  vertices = RectVertices(width, height);
  worldVertices = vertices;
  vertexCount = vertices.size();
}

Component* RectCollider::Clone() { return new RectCollider(*this); }

void RectCollider::SetSize(float newWidth, float newHeight) {
  width = newWidth;
  height = newHeight;
  CacheBodyAndTagCount();
  // The collider's own tags are passed back in, so resizing leaves them as they were.
  SetVertices(tags, RectVertices(width, height));
}

bool RectCollider::CheckCollision(Collider* other) {
  switch (other->colliderType) {
    case ColliderTypeAABB:
      return CollideRectAABB(this, static_cast<AABBCollider*>(other));
    case ColliderTypeCircle:
      return CollideRectCircle(this, static_cast<CircleCollider*>(other));
    case ColliderTypeRect:
      return CollideRectRect(this, static_cast<RectCollider*>(other));
    // General polygons, points and lines are not tested from this side.
    default:
      return false;
  }
}

std::string RectCollider::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Collider::Serialize();
}

bool RectCollider::ReadRectValues(std::istream& stream) {
  // The vertices are rebuilt from width and height by OnInit.
  return ReadFieldsOf(stream, *this) && ReadBaseBlock(stream);
}

// Not inspector rows: a rectangle shows the polygon's rows (its vertices) like any polygon.
void RectCollider::Fields(FieldVisitor& v) {
  v.Field("Width", width, {.inspected = false});
  v.Field("Height", height, {.inspected = false});
}

bool RectCollider::Deserialize(std::istream& stream) { return ReadRectValues(stream); }
