/*
 * Checks collider components through live game objects: the bounds they derive from size, offset
 * and transform, their text form, their link to the owning object, and CheckCollision called from
 * either side of a pair. Tests that change a transform or a size call UpdateBounds before they
 * read world values, since those are derived and stored. A few colliders are built bare, with no
 * owner, where only their own fields matter. The outline test works on global drawing state, which
 * it saves, replaces and puts back by hand.
 */
#include "physics/collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "components/editorcollider.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "objects/traversal.h"
#include "physics/linecollider.h"
#include "physics/pointcollider.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"
#include "physicsworld.h"

namespace {

TEST(Colliders, MirroredBoxKeepsItsMinimumAndRotatedBoxTakesItsEnvelope) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {10, 0}, {1, 1});
  auto* box = object->GetComponent<AABBCollider>();
  // A width of 1 scaled by -2 spans 2 units, so the box covers 10 - 1 to 10 + 1. The negative
  // scale swaps the corners, and the bounds must still come out with the smaller x as the minimum.
  object->transform.SetScale(-2.0f, 1.0f);
  box->UpdateBounds();
  EXPECT_FLOAT_EQ(box->worldMin.x, 9.0f);
  EXPECT_FLOAT_EQ(box->worldMax.x, 11.0f);

  object->transform.SetScale(1.0f, 1.0f);
  object->transform.SetRotation(45.0f);
  box->UpdateBounds();
  // Half the diagonal of a unit square, about 0.7071. At 45 degrees the corners point along the
  // axes, so the envelope starts at x = 9.2929 and ends at y = 0.7071.
  const float half = std::sqrt(0.5f);
  EXPECT_NEAR(box->worldMin.x, 10.0f - half, 1e-5f);
  EXPECT_NEAR(box->worldMax.y, half, 1e-5f);
}

TEST(Colliders, CircleSizeAndOffsetFromText) {
  PhysicsWorld world;
  GameObject* object = world.MakeObject("Ball", "Ball", {5, 5});
  object->transform.SetScale(2.0f, 1.0f);
  auto* circle = object->AddComponent<CircleCollider>();
  // The leading number is the size and the last line is the offset; the collider's shared fields
  // follow as a nested block with its own class line.
  std::istringstream text("-3.000000\nclass Collider\n0\n0\n1 0\n");
  ASSERT_TRUE(circle->Deserialize(text));
  circle->UpdateBounds();
  // The magnitude drops the sign of -3; half of it, 1.5, then goes into the radius.
  EXPECT_FLOAT_EQ(circle->sizeMagnitude, 3.0f);
  EXPECT_FLOAT_EQ(circle->radius, 3.0f);  // 1.5 x the larger scale
  // 5 plus the offset of 1. The offset isn't multiplied by the x scale of 2, which would have
  // given 7.
  EXPECT_FLOAT_EQ(circle->centre.x, 6.0f);
}

TEST(Colliders, DefaultShapes) {
  PolygonCollider polygon;
  const std::vector<vec2> expected{{-0.5f, 0}, {0, -0.5f}, {0.5f, 0}, {0, 0.5f}};
  ASSERT_EQ(polygon.vertices.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // An absolute tolerance is used because EXPECT_FLOAT_EQ counts representable steps, and
    // against an expected 0 even a tiny rounding remainder would fail.
    EXPECT_NEAR(polygon.vertices[i].x, expected[i].x, 1e-6f);
    EXPECT_NEAR(polygon.vertices[i].y, expected[i].y, 1e-6f);
  }
  RectCollider rect(4.0f, 2.0f);
  EXPECT_EQ(rect.colliderType, ColliderTypeRect);
  EXPECT_FLOAT_EQ(rect.vertices[0].x, 2.0f);
  EXPECT_FLOAT_EQ(rect.vertices[0].y, 1.0f);
  EXPECT_FLOAT_EQ(rect.vertices[2].x, -2.0f);
  // Plain numbers instead of enumerators, so renumbering the collider types fails here.
  EXPECT_EQ(PointCollider().colliderType, 7);
  EXPECT_EQ(LineCollider().colliderType, 6);
  EXPECT_EQ(EditorCollider().colliderType, 3);
}

TEST(Colliders, DestroyingASecondColliderLeavesTheCachedOne) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {1, 1});
  Collider* cached = object->collider;
  auto* extra = new PointCollider();  // attached without OnAttach, as a probe would be
  extra->Attach(object, PointCollider::TypeName);
  delete extra;
  EXPECT_EQ(object->collider, cached);
  // The box collider is the object's only component. Taking it out of the list before the delete
  // leaves no dangling pointer there when the world deletes the object later.
  object->components.erase(object->components.begin());
  delete cached;
  EXPECT_EQ(object->collider, nullptr);
}

TEST(Colliders, GrowingAnEmptyVertexListStartsFromTheOrigin) {
  PolygonCollider polygon;
  polygon.vertices.clear();
  polygon.OnInspectorChanged();
  EXPECT_TRUE(polygon.worldVertices.empty());
  // The world list follows the new length, but its entries start at zero instead of copying the
  // local {3, 3}.
  polygon.vertices.resize(2, vec2{3, 3});
  polygon.OnInspectorChanged();
  ASSERT_EQ(polygon.worldVertices.size(), 2u);
  EXPECT_FLOAT_EQ(polygon.worldVertices[0].x, 0.0f);
  EXPECT_FLOAT_EQ(polygon.worldVertices[1].y, 0.0f);
  EXPECT_EQ(polygon.vertexCount, 2u);
}

TEST(Colliders, TextBlocksReadBackWhatTheyWrite) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {3, 5}, {"Enemy", "Player"});
  auto* box = object->GetComponent<AABBCollider>();
  box->isTrigger = true;
  box->offset = {1, 2};
  std::string text = box->Serialize();
  std::istringstream in(text.substr(text.find('\n') + 1));  // the reader starts after the class line

  GameObject* copy = world.MakeObject("Copy", "Box", {0, 0});
  auto* read = copy->AddComponent<AABBCollider>();
  ASSERT_TRUE(read->Deserialize(in));
  EXPECT_EQ(read->Serialize(), text);
  EXPECT_EQ(read->tagCount, 2);
  // Offset minus half the size, 1 - 1.5 = -0.5, and below it 2 + 2.5 = 4.5. Reading the text has
  // to rebuild these corners, as nothing else here does.
  EXPECT_FLOAT_EQ(read->localMin.x, 1.0f - 1.5f);
  EXPECT_FLOAT_EQ(read->localMax.y, 2.0f + 2.5f);

  // A polygon's vertices come back in order.
  PolygonCollider polygon;
  std::string polygonText = polygon.Serialize();
  std::istringstream polygonIn(polygonText.substr(polygonText.find('\n') + 1));
  PolygonCollider readPolygon;
  // A new polygon already holds the four default vertices. Emptying it first means the matching
  // text can only come from vertices that were read.
  readPolygon.vertices.clear();
  ASSERT_TRUE(readPolygon.Deserialize(polygonIn));
  EXPECT_EQ(readPolygon.Serialize(), polygonText);
}

TEST(Colliders, BoxesTestPointsInsideThem) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {2, 2});
  PointCollider probe;
  // Exactly on the corner of a box spanning -1 to 1, so the border counts as inside.
  probe.point = {1, 1};
  EXPECT_TRUE(object->collider->CheckCollision(&probe));
  probe.point = {1.5f, 0};
  EXPECT_FALSE(object->collider->CheckCollision(&probe));
  EXPECT_FALSE(probe.CheckCollision(object->collider));
}

TEST(Colliders, SegmentAgainstBox) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {2, 2});
  LineCollider line;
  // This segment lies wholly within the box and crosses none of its edges, yet it must count as a
  // hit. The next one passes above the top at y = 1 and is asked from the box's side.
  line.SetPoints({-0.5f, 0}, {0.5f, 0});
  EXPECT_TRUE(line.CheckCollision(object->collider));
  line.SetPoints({-5, 3}, {5, 3});
  EXPECT_FALSE(object->collider->CheckCollision(&line));
}

}  // namespace

namespace {

// Recognises outline batches by colour, full alpha with no red, and sums their points over the
// whole global list.
size_t OutlinePoints() {
  size_t count = 0;
  for (const GeometryPolygon& batch : GeometryPolygons) {
    if (batch.colour.w == 1.0f && batch.colour.x == 0.0f) count += batch.points.size();
  }
  return count;
}

TEST(Colliders, OutlinesOnlyWhileShownOrSelectedInTheEditor) {
  PhysicsWorld world;
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {2, 2});
  GameObject* ball = world.MakeCircle("Ball", "Ball", {5, 0}, 2.0f);
  for (GeometryPolygon& batch : GeometryPolygons) batch.points.clear();
  // Saved for the last lines of the test. Those run even after a failed check because only EXPECT
  // is used here; an ASSERT would return early and leave the changed globals to later tests.
  const std::vector<GeometryCircle> pool = GeometryCircles;
  GeometryCircles.assign(kGeometryPoolSize, GeometryCircle{});  // the pool Initialize makes
  const bool shown = showColliders;

  showColliders = false;
  object->collider->Render();
  EXPECT_EQ(OutlinePoints(), 0u);

  showColliders = true;
  object->collider->Render();
  ball->collider->Render();
  EXPECT_GE(OutlinePoints(), 8u);  // at least the four edges as line pairs
  bool circleDrawn = false;
  for (const GeometryCircle& circle : GeometryCircles) {
    // A diameter of 2 gives radius 1. Circles go to their own pool, so OutlinePoints doesn't see
    // them.
    if (circle.used && circle.radius == 1.0f && circle.sides == 16) circleDrawn = true;
  }
  EXPECT_TRUE(circleDrawn);

  showColliders = shown;
  for (GeometryPolygon& batch : GeometryPolygons) batch.points.clear();
  GeometryCircles = pool;
}

}  // namespace
