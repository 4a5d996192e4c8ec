/*
 * Keeps a polygon's local vertices and their world copies in step and sends collision checks to
 * the test for the other shape. Loading, SetVertices and the inspector change the local list;
 * UpdateBounds then derives the world list from it through the owner's matrix. Both lists and
 * vertexCount must agree in length, so each path that changes the number of vertices also resizes
 * the world list and refreshes the count.
 */
#include "physics/polygoncollider.h"

#include <algorithm>

#include "objects/fieldvisitor.h"

#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisiondispatch.h"
#include "physics/physicsservices.h"
#include "physics/pointcollider.h"

PolygonCollider::PolygonCollider() : Collider(ColliderTypePolygon) {
  // Four vertices 0.5 from the centre, each turned a quarter before it is stored.
  vec2 point{0.0f, 0.5f};
  // Turning before storing makes the start point (0, 0.5) the last vertex, not the first; the
  // result is a square standing on its corner.
  for (int i = 0; i < 4; ++i) {
    RotateVec2(point, 360.0f / 4.0f);
    vertices.push_back(point);
  }
  worldVertices = vertices;
  vertexCount = vertices.size();
}

Component* PolygonCollider::Clone() { return new PolygonCollider(*this); }

void PolygonCollider::UpdateBounds() {
  // The matrix is refreshed first, otherwise the vertices would follow the owner's earlier
  // position.
  transform->UpdateWorldMatrix();
  worldVertices.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    worldVertices[i] = Mat3MulPoint(transform->worldMatrix, vertices[i]);
  }
}

void PolygonCollider::SetVertices(const std::vector<Tag>& newTags, const std::vector<vec2>& points) {
  tags = newTags;
  CacheBodyAndTagCount();
  vertexCount = points.size();
  // Until the next UpdateBounds the world list holds plain local coordinates.
  worldVertices = points;
  vertices = worldVertices;
}

void PolygonCollider::OnInspectorChanged() {
  const size_t oldCount = worldVertices.size();
  worldVertices.resize(vertices.size());
  // New entries copy the one before them (an empty list starts from the origin); the next
  // update puts them right.
  for (size_t i = oldCount; i < worldVertices.size(); ++i) {
    worldVertices[i] = i == 0 ? vec2{0.0f, 0.0f} : worldVertices[i - 1];
  }
  vertexCount = vertices.size();
}

void PolygonCollider::Render() {
  if (!ShouldDrawOutline()) return;
  PhysicsServices::DrawClosedPolygon(ColliderDebugColour, worldVertices);
}

bool PolygonCollider::CheckCollision(Collider* other) {
  switch (other->colliderType) {
    case ColliderTypeAABB:
      return CollidePolygonAABB(this, static_cast<AABBCollider*>(other));
    case ColliderTypePolygon:
      return CollidePolygonPolygon(this, static_cast<PolygonCollider*>(other));
    case ColliderTypeCircle:
      return CollidePolygonCircle(this, static_cast<CircleCollider*>(other));
    case ColliderTypePoint:
      return CollidePointInPolygon(static_cast<PointCollider*>(other), this);
    // Lines and rectangles get no test from this side.
    default:
      return false;
  }
}

namespace {
void VertexField(FieldVisitor& v, vec2& vertex) { v.Field("Vertex", vertex, {.inspected = false}); }
}  // namespace

// The vertices, in the body's space; the inspector draws its own vertex rows over them.
void PolygonCollider::Fields(FieldVisitor& v) {
  RecordsOf(v, "vertices", vertices, VertexField, {.inspected = false});
}

std::string PolygonCollider::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Collider::Serialize();
}

bool PolygonCollider::Deserialize(std::istream& stream) {
  bool ok = ReadFieldsOf(stream, *this) && ReadBaseBlock(stream);
  // The lists are matched even after a failed read, so the count fits whatever vertices were
  // loaded.
  worldVertices = vertices;
  vertexCount = vertices.size();
  CacheBodyAndTagCount();
  return ok;
}

bool PolygonCollider::DrawVertexInspector() {
  if (inspectorIdSuffix.empty()) return false;
  int count = static_cast<int>(vertices.size());
  bool changed = DrawIntField("vertices", count, 0);
  // No longer than a file can hold.
  if (changed) vertices.resize(std::min(static_cast<size_t>(std::max(count, 0)), kMaxListCount));
  for (size_t i = 0; i < vertices.size(); ++i) {
    std::string label = "  Element " + std::to_string(i);
    // The |= calls the field function for each vertex, so rows after a changed one are still
    // drawn.
    changed |= DrawVec2Field(label.c_str(), vertices[i]);
  }
  return changed;
}

void PolygonCollider::DrawInspector() {
  Collider::DrawInspector();
  if (DrawVertexInspector()) OnInspectorChanged();
}
