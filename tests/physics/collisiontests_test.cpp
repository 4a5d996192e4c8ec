/*
 * Checks the geometry functions on plain shapes, without game objects or a world. Static tests say
 * whether two shapes meet where they stand; swept tests take motion as well and return an empty
 * result or the moment and place of impact. The units of time differ: SweptBoxes reports seconds,
 * while the circle sweeps report a fraction of the movement. Many cases sit exactly on a border,
 * which fixes whether mere touching counts.
 */
#include "physics/collisiontests.h"

#include <gtest/gtest.h>

namespace {

// Length of one step in seconds; a velocity of 600 moves a shape 10 units in it.
constexpr float kStep = 1.0f / 60.0f;

TEST(BoxTests, TouchingBoxesOverlapAndSeparatedDoNot) {
  Box a{{0, 0}, {2, 2}};
  EXPECT_TRUE(BoxesOverlap(a, Box{{2, 0}, {4, 2}}));  // shared edge counts
  EXPECT_FALSE(BoxesOverlap(a, Box{{2.001f, 0}, {4, 2}}));
}

TEST(BoxTests, FallingBoxCaughtBySweptTestOnRestingBox) {
  // The box falls 20 units per step, farther than its own height of 4.
  Box ground{{-50, -1}, {50, 1}};
  Box falling{{-2, 10}, {2, 14}};
  auto hit = SweptBoxes(ground, {0, 0}, falling, {0, -1200}, kStep);
  ASSERT_TRUE(hit.has_value());
  // The gap from the falling box's bottom at 10 to the ground's top at 1 is 9 units, and 9 / 1200
  // = 0.0075 seconds, within the step of about 0.0167.
  EXPECT_FLOAT_EQ(hit->entryTime, 0.0075f);
  EXPECT_EQ(hit->selfEdge, CollisionEdgeTop);
  EXPECT_EQ(hit->otherEdge, CollisionEdgeBottom);
  // On the falling box's bottom edge, moved to the entry time.
  EXPECT_FLOAT_EQ(hit->contact.x, -2.0f);
  // 10 - 1200 * 0.0075 = 1, the height of the ground's top.
  EXPECT_FLOAT_EQ(hit->contact.y, 1.0f);

  // Seen from the falling box, its bottom meets the ground's top.
  auto flipped = SweptBoxes(falling, {0, -1200}, ground, {0, 0}, kStep);
  ASSERT_TRUE(flipped.has_value());
  EXPECT_EQ(flipped->selfEdge, CollisionEdgeBottom);
  EXPECT_EQ(flipped->otherEdge, CollisionEdgeTop);
}

// Each case removes one condition for a hit. In the second, the gap is 29 units but the box falls
// only 10 in the step. In the third, the x ranges 0 to 2 and 2 to 4 share a single value, which
// BoxesOverlap would accept but the sweep doesn't.
TEST(BoxTests, SweptTestMisses) {
  Box ground{{-50, -1}, {50, 1}};
  // Same velocity: no relative motion.
  EXPECT_FALSE(SweptBoxes(ground, {0, -100}, Box{{-2, 3}, {2, 7}}, {0, -100}, kStep));
  // Too far away to arrive within the step.
  EXPECT_FALSE(SweptBoxes(ground, {0, 0}, Box{{-2, 30}, {2, 34}}, {0, -600}, kStep));
  // Sliding down a wall it exactly touches in x: the still axis needs strict overlap.
  EXPECT_FALSE(SweptBoxes(Box{{0, -10}, {2, 10}}, {0, 0}, Box{{2, 12}, {4, 14}}, {0, -600}, kStep));
  // Moving away.
  EXPECT_FALSE(SweptBoxes(ground, {0, 0}, Box{{-2, 3}, {2, 7}}, {0, 600}, kStep));
}

TEST(BoxTests, SideHitTakesTheLaterEntry) {
  Box wall{{10, -10}, {12, 10}};
  Box mover{{0, -1}, {2, 1}};
  auto hit = SweptBoxes(wall, {0, 0}, mover, {600, 0}, kStep);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->selfEdge, CollisionEdgeLeft);
  EXPECT_EQ(hit->otherEdge, CollisionEdgeRight);
  // The mover's right edge has 8 units to go, from 2 to 10. The y ranges overlap from the start,
  // so the x axis is the last to be entered and decides which edges meet.
  EXPECT_FLOAT_EQ(hit->entryTime, 8.0f / 600.0f);
  EXPECT_FLOAT_EQ(hit->contact.x, 10.0f);
}

TEST(CircleTests, CircleBoxClosestPoint) {
  Box box{{-1, -1}, {1, 1}};
  // The closest point of the box is (1, 0), exactly one radius away, so touching counts. In the
  // next case it is the corner (1, 1), about 1.13 away, although the circle's bounding square
  // would overlap the box.
  EXPECT_TRUE(CircleOverlapsBox(Circle{{2, 0}, 1}, box));
  EXPECT_FALSE(CircleOverlapsBox(Circle{{1.8f, 1.8f}, 1}, box));
}

TEST(CircleTests, SweptCircleOntoBoxTop) {
  Box box{{-5, -1}, {5, 1}};
  Circle circle{{0, 10}, 1};
  auto hit = SweptCircleBox(circle, {0, -10}, box);
  ASSERT_TRUE(hit.has_value());
  // The centre travels from 10 to 2, the top plus the radius, which is 8 of the 10 units of
  // movement.
  EXPECT_FLOAT_EQ(hit->time, 0.8f);
  EXPECT_FLOAT_EQ(hit->contact.x, 0.0f);
  // The contact is the circle's centre at impact, not the touching point on the box at y = 1.
  EXPECT_FLOAT_EQ(hit->contact.y, 2.0f);
  EXPECT_FLOAT_EQ(hit->normal.x, 0.0f);
  EXPECT_FLOAT_EQ(hit->normal.y, 1.0f);
  EXPECT_EQ(hit->edge, CollisionEdgeTop);
}

TEST(CircleTests, SweptCircleOntoBoxCorner) {
  // Passing the left edge's line beside the box, the path meets the top-left corner.
  Box box{{0, -10}, {10, 0}};
  Circle circle{{-0.5f, 5}, 1};
  auto hit = SweptCircleBox(circle, {0, -10}, box);
  ASSERT_TRUE(hit.has_value());
  EXPECT_LT(hit->time, 1.0f);
  // The centre stops one radius from the corner (0, 0). With x fixed at -0.5, y is the root of 1 -
  // 0.25, about 0.866.
  EXPECT_NEAR(hit->contact.y, std::sqrt(0.75f), 1e-5f);
  // From the corner to the centre at impact.
  EXPECT_NEAR(hit->normal.x, -0.5f, 1e-5f);
  EXPECT_NEAR(hit->normal.y, std::sqrt(0.75f), 1e-5f);
}

TEST(CircleTests, SweptCircleAtRestNeverHits) {
  Box box{{-5, -1}, {5, 1}};
  // This circle already overlaps the box, yet without movement there is no moment of entry to
  // report. Overlap at rest is left to the static tests.
  EXPECT_FALSE(SweptCircleBox(Circle{{0, 1.5f}, 1}, {0, 0}, box));
  EXPECT_FALSE(SweptCircleSegment({-5, 1}, {5, 1}, Circle{{0, 1.5f}, 1}, {0, 0}));
  EXPECT_FALSE(SweptCircles(Circle{{0, 0}, 1}, {0, 0}, Circle{{3, 0}, 1}, {0, 0}, kStep));
}

TEST(CircleTests, CircleCircleContactAndSweep) {
  Circle small{{0, 0}, 1};
  Circle large{{2, 0}, 3};
  ASSERT_TRUE(CirclesOverlap(small, large));
  vec2 contact = CirclesContact(small, large);
  EXPECT_FLOAT_EQ(contact.x, 1.0f);
  EXPECT_FLOAT_EQ(contact.y, 0.0f);

  // Centres 10 apart, radii sum 2, closing 12 units per step: impact after 8 units.
  auto hit = SweptCircles(Circle{{0, 0}, 1}, {720, 0}, Circle{{10, 0}, 1}, {0, 0}, kStep);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->time, 8.0f / 12.0f, 1e-6f);
  // The moving circle's centre at impact: 10 minus the radius sum of 2.
  EXPECT_NEAR(hit->contact.x, 8.0f, 1e-4f);
  EXPECT_FALSE(SweptCircles(Circle{{0, 0}, 1}, {-720, 0}, Circle{{10, 0}, 1}, {0, 0}, kStep));
}

// Builds a rectangle from its centre and full size, going round from the top right through the top
// left. Neighbouring entries must be neighbouring corners, because the edge tests join them in
// order.
std::vector<vec2> Rect(float cx, float cy, float w, float h) {
  return {{cx + w / 2, cy + h / 2}, {cx - w / 2, cy + h / 2}, {cx - w / 2, cy - h / 2},
          {cx + w / 2, cy - h / 2}};
}

TEST(PolygonTests, CircleTestsReportContainmentOnly) {
  std::vector<vec2> rect = Rect(0, 0, 20, 20);
  // A small circle touching the edge of a large rectangle: no static overlap.
  EXPECT_FALSE(RectInsideCircle(rect, Circle{{10.5f, 0}, 1}));
  // The circle reaches in to x = 9.5, so the shapes do overlap; no corner of the rectangle lies
  // within it, though.
  EXPECT_FALSE(PolygonInsideCircle(rect, Circle{{10.5f, 0}, 1}));
  // A circle enclosing the rectangle does.
  EXPECT_TRUE(RectInsideCircle(rect, Circle{{0, 0}, 15}));
  // The corners are about 14.14 from the centre, all within the radius of 15.
  EXPECT_TRUE(PolygonInsideCircle(rect, Circle{{0, 0}, 15}));
  // The moving circle crossing the edge is caught by the swept test.
  auto hit = SweptCircleEdges(rect, Circle{{12, 0}, 1}, {-2, 0});
  ASSERT_TRUE(hit.has_value());
  // The centre goes from 12 to 11, one radius off the edge at x = 10, which is half of the 2-unit
  // move.
  EXPECT_FLOAT_EQ(hit->time, 0.5f);
  EXPECT_FLOAT_EQ(hit->normal.x, 1.0f);
}

TEST(PolygonTests, PolygonBoxUsesOnlyTheFirstTwoEdges) {
  std::vector<vec2> triangle{{0, 0}, {10, 0}, {10, 10}};
  Box box{{1, 6}, {3, 8}};  // above the diagonal: only the third edge separates
  // The first two edges compare only the y and x ranges, and the box lies within 0 to 10 on both.
  // Across the diagonal, y - x is at most 0 in the triangle and at least 3 in the box, which
  // PolygonsOverlap below detects.
  EXPECT_TRUE(PolygonOverlapsBox(triangle, box));
  std::vector<vec2> boxPolygon{{3, 8}, {1, 8}, {1, 6}, {3, 6}};
  EXPECT_FALSE(PolygonsOverlap(triangle, boxPolygon));
  EXPECT_FALSE(PolygonOverlapsBox(triangle, Box{{20, 0}, {22, 2}}));
}

TEST(PolygonTests, RectangleTests) {
  EXPECT_TRUE(RectsOverlap(Rect(0, 0, 2, 2), Rect(1.5f, 0, 2, 2)));
  EXPECT_FALSE(RectsOverlap(Rect(0, 0, 2, 2), Rect(3, 0, 2, 2)));
  // The shapes share just the corner (1, 1), and that is enough.
  EXPECT_TRUE(RectOverlapsBox(Rect(0, 0, 2, 2), Box{{1, 1}, {3, 3}}));
  EXPECT_FALSE(RectOverlapsBox(Rect(0, 0, 2, 2), Box{{1.5f, 1.5f}, {3, 3}}));
}

// The shapes are placed so that position alone would give a hit, which leaves the vertex count as
// the reason for each miss. Polygon functions need at least three vertices. The rectangle
// functions refuse the triangle too, as they need four.
TEST(PolygonTests, TooFewVerticesNeverHit) {
  std::vector<vec2> twoPoints{{0, 0}, {1, 0}};
  std::vector<vec2> empty;
  std::vector<vec2> triangle{{0, 0}, {10, 0}, {10, 10}};
  Box box{{-100, -100}, {100, 100}};
  Circle huge{{0, 0}, 100};
  EXPECT_FALSE(PolygonsOverlap(twoPoints, triangle));
  EXPECT_FALSE(PolygonsOverlap(empty, triangle));
  EXPECT_FALSE(PolygonOverlapsBox(twoPoints, box));
  // With no vertices, a check that every vertex is inside would pass by default, so the count must
  // be tested first.
  EXPECT_FALSE(PolygonInsideCircle(empty, huge));
  EXPECT_FALSE(SweptCircleEdges(twoPoints, Circle{{0, 5}, 1}, {0, -10}));
  EXPECT_FALSE(RectOverlapsBox(triangle, box));
  EXPECT_FALSE(RectsOverlap(triangle, Rect(0, 0, 2, 2)));
  EXPECT_FALSE(RectInsideCircle(triangle, huge));
}

TEST(SegmentTests, SegmentsAndPoints) {
  Box box{{0, 0}, {10, 10}};
  EXPECT_TRUE(SegmentIntersectsBox(MakeSegment({2, 2}, {8, 8}), box));     // wholly inside
  EXPECT_TRUE(SegmentIntersectsBox(MakeSegment({-5, 5}, {5, 5}), box));    // crossing
  EXPECT_FALSE(SegmentIntersectsBox(MakeSegment({-5, 11}, {15, 11}), box));  // beside
  EXPECT_TRUE(SegmentsIntersect(MakeSegment({0, 0}, {10, 0}), MakeSegment({10, 0}, {10, 5})));
  EXPECT_FALSE(SegmentsIntersect(MakeSegment({0, 0}, {10, 0}), MakeSegment({0, 1}, {10, 1})));
  // Both ends are about 0.71 from the centre, so the segment is inside the circle without crossing
  // its outline.
  EXPECT_TRUE(SegmentIntersectsCircle(MakeSegment({0, 0}, {1, 0}), Circle{{0.5f, 0.5f}, 1}));
  // The line extended the other way would reach the circle at x = 4; the segment itself runs away
  // from it.
  EXPECT_FALSE(SegmentIntersectsCircle(MakeSegment({0, 0}, {-10, 0}), Circle{{5, 0}, 1}));
  EXPECT_TRUE(PointInBox({10, 10}, box));
  EXPECT_FALSE(PointInBox({10.01f, 10}, box));
  std::vector<vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  EXPECT_TRUE(PointInPolygon({0, 0}, square));
  EXPECT_TRUE(PointInPolygon({1, 0}, square));
  EXPECT_FALSE(PointInPolygon({1.5f, 0}, square));
  // An empty polygon contains any point, unlike the overlap tests above, which reject one.
  EXPECT_TRUE(PointInPolygon({99, 99}, {}));
}

TEST(CollisionInfoTests, FlipSwapsSidesAndEdges) {
  EdgeCollisionInfo info;
  // Made-up addresses that are only compared. Flip must therefore swap the pointers without
  // following them.
  Collider* a = reinterpret_cast<Collider*>(0x10);
  Collider* b = reinterpret_cast<Collider*>(0x20);
  info.self = a;
  info.other = b;
  info.contact = {1, 2};
  info.selfEdge = CollisionEdgeBottom;
  info.otherEdge = CollisionEdgeTop;
  CollisionInfo& flipped = info.Flip();
  // Flip changes the record in place and returns that same record, so a caller who still needs the
  // first view has to copy it beforehand.
  EXPECT_EQ(&flipped, &info);
  EXPECT_EQ(info.self, b);
  EXPECT_EQ(info.other, a);
  EXPECT_EQ(info.selfEdge, CollisionEdgeTop);
  EXPECT_EQ(info.otherEdge, CollisionEdgeBottom);
  EXPECT_FLOAT_EQ(info.contact.y, 2.0f);
}

}  // namespace
