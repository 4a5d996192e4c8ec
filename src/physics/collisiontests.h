#pragma once
// The pairwise collision mathematics on plain shape data (world coordinates). The collider classes
// pick a test by type code, feed it their world shapes and velocities and turn a hit into a
// contact record. "Apart" comparisons are strict, so touching shapes overlap.
#include <optional>
#include <vector>

#include "physics/collisioninfo.h"
#include "physics/vecops.h"

struct Box {
  vec2 min;
  vec2 max;
};

struct Circle {
  vec2 centre;
  float radius = 0.0f;
};

// A segment with its direction (end - start, not normalised), as a line collider stores it.
struct Segment {
  vec2 start;
  vec2 direction;
  vec2 end;
};

Segment MakeSegment(vec2 start, vec2 end);

struct SweptBoxHit {
  float entryTime = 0.0f;  // seconds into the step
  vec2 contact;
  CollisionEdge selfEdge = CollisionEdgeNone;
  CollisionEdge otherEdge = CollisionEdgeNone;
};

struct SweptCircleHit {
  float time = 0.0f;  // fraction of the step
  vec2 contact;       // the circle's centre at impact
  vec2 normal;
  CollisionEdge edge = CollisionEdgeNone;  // the box edge hit (box tests only)
};

struct SweptCirclesHit {
  float time = 0.0f;  // fraction of the step
  vec2 contact;
};

// Edge normal of a -> b: (b.y - a.y, -(b.x - a.x)) normalised, (0, 0) for a zero-length edge.
vec2 EdgeNormal(vec2 a, vec2 b);

bool BoxesOverlap(const Box& self, const Box& other);
// Boxes meeting within one step of dt seconds, from both velocities.
std::optional<SweptBoxHit> SweptBoxes(const Box& self, vec2 selfVelocity, const Box& other,
                                      vec2 otherVelocity, float dt);

bool CircleOverlapsBox(const Circle& circle, const Box& box);
// A circle moved by displacement d this step against one segment. No hit for d = 0.
std::optional<SweptCircleHit> SweptCircleSegment(vec2 start, vec2 end, const Circle& circle,
                                                 vec2 displacement);
// Against the box's edges in the order left, bottom, right, top; the earliest hit wins.
std::optional<SweptCircleHit> SweptCircleBox(const Circle& circle, vec2 displacement,
                                             const Box& box);

bool CirclesOverlap(const Circle& a, const Circle& b);
vec2 CirclesContact(const Circle& a, const Circle& b);
std::optional<SweptCirclesHit> SweptCircles(const Circle& self, vec2 selfVelocity,
                                            const Circle& other, vec2 otherVelocity, float dt);

// Separating-axis tests. Polygons need at least three vertices and rectangles four; anything
// less never overlaps.
bool PolygonsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b);
bool PolygonOverlapsBox(const std::vector<vec2>& polygon, const Box& box);
bool RectOverlapsBox(const std::vector<vec2>& rect, const Box& box);
bool RectsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b);
// These two report only a polygon lying inside the circle on every axis; a circle crossing an
// edge is left to the swept test.
bool PolygonInsideCircle(const std::vector<vec2>& polygon, const Circle& circle);
bool RectInsideCircle(const std::vector<vec2>& rect, const Circle& circle);
// The circle's displacement against every polygon edge (the polygon's own motion not counted).
std::optional<SweptCircleHit> SweptCircleEdges(const std::vector<vec2>& vertices,
                                               const Circle& circle, vec2 displacement);

bool SegmentsIntersect(const Segment& a, const Segment& b);
bool SegmentIntersectsCircle(const Segment& segment, const Circle& circle);
bool SegmentIntersectsBox(const Segment& segment, const Box& box);
bool PointInBox(vec2 point, const Box& box);
// Inner side of every edge of a counter-clockwise polygon; an empty polygon holds every point.
bool PointInPolygon(vec2 point, const std::vector<vec2>& polygon);
