/*
 * Decides overlap, sweep and containment questions on plain shapes, with no knowledge of colliders
 * or notifications. Static polygon tests project both shapes onto edge normals and stop at the
 * first axis that shows a gap, which relies on convex shapes. Swept tests reduce two motions to
 * one relative motion and solve for the first touch. The box sweep reports time in the unit of dt,
 * while the circle sweeps report a fraction of the path from 0 to 1. Vertex lists must run round
 * the outline in order, since neighbours are taken as edges and the last joins the first.
 */
#include "physics/collisiontests.h"

#include <algorithm>
#include <cmath>

using namespace VecMath;

// The direction keeps the segment's full length. SegmentsIntersect reads only the signs of cross
// products, so that length does not matter there.
Segment MakeSegment(vec2 start, vec2 end) { return Segment{start, end - start, end}; }

// Turns the edge a quarter clockwise with y up: (0, 0) to (2, 0) gives (0, -1), which points
// outwards on a counter-clockwise outline. Unit length matters in the circle tests, where a radius
// is added to projected values.
vec2 EdgeNormal(vec2 a, vec2 b) { return Unit(vec2{b.y - a.y, -(b.x - a.x)}); }

namespace {

struct Interval {
  float min;
  float max;
};

// Reads points[0] before the loop, so count must be at least 1; the callers check their vertex
// counts first.
Interval Project(const vec2* points, size_t count, vec2 axis) {
  Interval interval{Dot(points[0], axis), Dot(points[0], axis)};
  for (size_t i = 1; i < count; ++i) {
    float value = Dot(points[i], axis);
    interval.min = std::min(interval.min, value);
    interval.max = std::max(interval.max, value);
  }
  return interval;
}

// Strict comparisons: intervals that only share an end are not apart, so touching shapes count as
// overlapping.
bool Apart(Interval a, Interval b) { return a.min > b.max || b.min > a.max; }

// The corners go round the outline, clockwise with y up, so that SegmentIntersectsBox can join
// neighbours into sides.
void BoxCorners(const Box& box, vec2 corners[4]) {
  corners[0] = box.min;
  corners[1] = vec2{box.min.x, box.max.y};
  corners[2] = box.max;
  corners[3] = vec2{box.max.x, box.min.y};
}

// The polygon's interval must lie inside the circle's one.
bool AxisSeparatesFromCircle(Interval polygon, const Circle& circle, vec2 axis) {
  // With centre 0 and radius 1, the interval -0.5 to 0.5 passes, but 0.5 to 1.5 fails although it
  // overlaps the circle's.
  float centre = Dot(circle.centre, axis);
  return centre - circle.radius > polygon.min || polygon.max > centre + circle.radius;
}

}  // namespace

// Boxes that share only a border count as overlapping.
bool BoxesOverlap(const Box& self, const Box& other) {
  return !(other.min.x > self.max.x || self.min.x > other.max.x || other.min.y > self.max.y ||
           self.min.y > other.max.y);
}

std::optional<SweptBoxHit> SweptBoxes(const Box& self, vec2 selfVelocity, const Box& other,
                                      vec2 otherVelocity, float dt) {
  // Self is taken as standing still while other moves by r. Without relative motion the gap can't
  // change, so there is nothing to sweep.
  vec2 r = otherVelocity - selfVelocity;
  if (r.x == 0.0f && r.y == 0.0f) return std::nullopt;

  // The span from entry to exit is the time during which the boxes overlap on the axes handled so
  // far. Each axis may raise entry or lower exit, and the boxes meet only if the span does not
  // become empty.
  float entry = 0.0f;
  float exit = dt;
  CollisionEdge selfEdge = CollisionEdgeNone;
  CollisionEdge otherEdge = CollisionEdgeNone;

  if (r.y < 0.0f) {
    // Other is already below and moving further down, so it can't come back.
    if (self.min.y > other.max.y) return std::nullopt;
    if (other.min.y > self.max.y) {
      // Both gap and speed are negative here, giving a positive time. With self's top at 1,
      // other's bottom at 3 and r.y at -4, the boxes meet at 0.5.
      float t = (self.max.y - other.min.y) / r.y;
      if (t > 0.0f) {
        entry = t;
        selfEdge = CollisionEdgeTop;
        otherEdge = CollisionEdgeBottom;
      }
    }
    // The moment other's top passes self's bottom ends the overlap on y.
    if (other.max.y > self.min.y) exit = std::min(exit, (self.min.y - other.max.y) / r.y);
  } else if (r.y > 0.0f) {
    if (self.min.y > other.max.y) {
      float t = (self.min.y - other.max.y) / r.y;
      if (t > 0.0f) {
        entry = t;
        selfEdge = CollisionEdgeBottom;
        otherEdge = CollisionEdgeTop;
      }
    }
    if (self.max.y > other.min.y) exit = std::min(exit, (self.max.y - other.min.y) / r.y);
    if (other.min.y > self.max.y) return std::nullopt;
  } else if (other.min.y >= self.max.y || self.min.y >= other.max.y) {
    return std::nullopt;
  }
  // As exit starts at dt, this also drops an entry that lies beyond the step.
  if (entry > exit) return std::nullopt;

  // An x entry replaces the y one only when it is later; a tie keeps the y edges.
  if (r.x < 0.0f) {
    if (self.min.x > other.max.x) return std::nullopt;
    if (other.min.x > self.max.x) {
      // The boxes meet only once both axes overlap, so the later entry is the real one. A y entry
      // at 0.2 and an x entry at 0.5 give 0.5 with the left and right edges.
      float t = std::max(entry, (self.max.x - other.min.x) / r.x);
      if (t != entry) {
        entry = t;
        selfEdge = CollisionEdgeRight;
        otherEdge = CollisionEdgeLeft;
      }
    }
    if (other.max.x > self.min.x) exit = std::min(exit, (self.min.x - other.max.x) / r.x);
  } else if (r.x > 0.0f) {
    if (self.min.x > other.max.x) {
      float t = std::max(entry, (self.min.x - other.max.x) / r.x);
      if (t != entry) {
        entry = t;
        selfEdge = CollisionEdgeLeft;
        otherEdge = CollisionEdgeRight;
      }
    }
    if (self.max.x > other.min.x) exit = std::min(exit, (self.max.x - other.min.x) / r.x);
    if (other.min.x > self.max.x) return std::nullopt;
  } else if (other.min.x >= self.max.x || self.min.x >= other.max.x) {
    return std::nullopt;
  }
  if (entry > exit) return std::nullopt;

  SweptBoxHit hit;
  hit.entryTime = entry;
  // Takes the corner of other that leads its relative motion, then moves it by other's own
  // velocity, not by r, to get its world position at impact.
  hit.contact.x = (r.x > 0.0f ? other.max.x : other.min.x) + otherVelocity.x * entry;
  hit.contact.y = (r.y > 0.0f ? other.max.y : other.min.y) + otherVelocity.y * entry;
  hit.selfEdge = selfEdge;
  hit.otherEdge = otherEdge;
  return hit;
}

bool CircleOverlapsBox(const Circle& circle, const Box& box) {
  // Clamping the centre into the box gives the box's nearest point. Centre (3, 0), radius 1 and a
  // right side at x = 2 give (2, 0) at distance 1, which counts as a touch.
  vec2 closest{std::clamp(circle.centre.x, box.min.x, box.max.x),
               std::clamp(circle.centre.y, box.min.y, box.max.y)};
  return circle.radius * circle.radius >= LengthSquared(circle.centre - closest);
}

namespace {

// The circle path against the segment's end points. `touching`: the centre already lies within
// one radius of the segment's line.
std::optional<SweptCircleHit> SweptCircleEndPoints(vec2 start, vec2 end, const Circle& circle,
                                                   vec2 d, bool touching) {
  const vec2 k0 = circle.centre;
  const float r = circle.radius;
  const float pathLength = Length(d);
  // Divides by the path length, so d must not be zero; SweptCircleSegment has returned before that
  // can happen.
  const vec2 m = d * (1.0f / pathLength);
  const vec2 q{m.y, -m.x};
  // Each end point is split into a sideways distance a from the path and a distance b along it,
  // both measured from the centre.
  const float aStart = Dot(q, start - k0);
  const float bStart = Dot(m, start - k0);
  const float aEnd = Dot(q, end - k0);
  const float bEnd = Dot(m, end - k0);

  vec2 point;
  float a;
  float b;
  if (touching) {
    // Positive when the centre lies before the start along the segment; otherwise the far end is
    // the candidate.
    bool useStart = Dot(end - start, start - k0) > 0.0f;
    point = useStart ? start : end;
    a = useStart ? aStart : aEnd;
    b = useStart ? bStart : bEnd;
    if (!(b > 0.0f && r >= std::fabs(a))) return std::nullopt;
  } else {
    bool startWithin = std::fabs(aStart) <= r;
    bool endWithin = std::fabs(aEnd) <= r;
    if (!startWithin && !endWithin) return std::nullopt;
    // When the path comes within a radius of both ends, the one nearer along the path is taken.
    bool useStart = startWithin && endWithin ? std::fabs(bEnd) > std::fabs(bStart) : startWithin;
    point = useStart ? start : end;
    a = useStart ? aStart : aEnd;
    b = useStart ? bStart : bEnd;
    if (b < 0.0f) return std::nullopt;
  }
  // The circle touches the point when its centre is r away from it, which is short of b by the
  // other leg of a right triangle. With r 5, a 3 and b 10 the centre travels 10 - 4 = 6, or 0.5 of
  // a path of 12. Both branches above ensure that a is no larger than r, so the root exists.
  float t = (b - std::sqrt(r * r - a * a)) / pathLength;
  if (t > 1.0f) return std::nullopt;
  SweptCircleHit hit;
  hit.time = t;
  hit.contact = k0 + d * t;
  hit.normal = Unit(hit.contact - point);
  return hit;
}

// The centre path k0 -> k0 + d crosses the segment a-b when a and b lie on opposite sides of it.
bool PathCrosses(vec2 k0, vec2 d, vec2 a, vec2 b) {
  // The strict comparison leaves out a path parallel to the segment, since both products then have
  // the same sign or are zero. SweptCircleSegment depends on this when it divides by k.
  return Cross(d, a - k0) * Cross(d, b - k0) < 0.0f;
}

}  // namespace

std::optional<SweptCircleHit> SweptCircleSegment(vec2 start, vec2 end, const Circle& circle,
                                                 vec2 d) {
  // A circle at rest never sweeps into anything.
  if (d.x == 0.0f && d.y == 0.0f) return std::nullopt;
  const vec2 k0 = circle.centre;
  const float r = circle.radius;
  const vec2 u = Unit(end - start);
  const vec2 n{u.y, -u.x};
  // The signed distance of the centre from the segment's line; its sign tells on which side the
  // circle is.
  const float s = Dot(n, k0) - Dot(n, start);
  const float k = Dot(n, d);

  if (s <= -r || s >= r) {
    const float side = s <= -r ? -1.0f : 1.0f;
    // Moving the segment one radius towards the circle turns the question into one about the
    // centre: the rim meets the edge when the centre meets the shifted segment. If the path misses
    // that, only an end point can still be hit.
    const vec2 shift = n * (side * r);
    if (!PathCrosses(k0, d, start + shift, end + shift)) {
      return SweptCircleEndPoints(start, end, circle, d, false);
    }
    // With side 1, s 5, r 1 and k -8, the centre has 4 to cover and t is 0.5. A negative t means
    // that the circle is moving away.
    float t = (Dot(n, start) - Dot(n, k0) + side * r) / k;
    if (!(t >= 0.0f && t <= 1.0f)) return std::nullopt;
    SweptCircleHit hit;
    hit.time = t;
    // The contact is the centre's position at impact, not the point on the edge, and the normal
    // points to the side the circle came from.
    hit.contact = k0 + d * t;
    hit.normal = n * side;
    return hit;
  }
  return SweptCircleEndPoints(start, end, circle, d, true);
}

std::optional<SweptCircleHit> SweptCircleBox(const Circle& circle, vec2 d, const Box& box) {
  const vec2 topLeft{box.min.x, box.max.y};
  const vec2 bottomLeft = box.min;
  const vec2 bottomRight{box.max.x, box.min.y};
  const vec2 topRight = box.max;
  struct Edge {
    vec2 from;
    vec2 to;
    CollisionEdge code;
  };
  const Edge edges[4] = {{topLeft, bottomLeft, CollisionEdgeLeft},
                         {bottomLeft, bottomRight, CollisionEdgeBottom},
                         {bottomRight, topRight, CollisionEdgeRight},
                         {topRight, topLeft, CollisionEdgeTop}};
  std::optional<SweptCircleHit> best;
  for (const Edge& edge : edges) {
    auto hit = SweptCircleSegment(edge.from, edge.to, circle, d);
    // The strict comparison keeps the earlier entry on equal times, so at the bottom left corner
    // the left edge wins over the bottom one.
    if (hit && (!best || hit->time < best->time)) {
      best = hit;
      best->edge = edge.code;
    }
  }
  return best;
}

// Compares squares to avoid a root; circles that just touch count.
bool CirclesOverlap(const Circle& a, const Circle& b) {
  float reach = a.radius + b.radius;
  return reach * reach >= LengthSquared(b.centre - a.centre);
}

vec2 CirclesContact(const Circle& a, const Circle& b) {
  return a.centre + (b.centre - a.centre) * 0.5f;
}

std::optional<SweptCirclesHit> SweptCircles(const Circle& self, vec2 selfVelocity,
                                            const Circle& other, vec2 otherVelocity, float dt) {
  const float reach = self.radius + other.radius;
  // Other is held still and self takes the whole relative motion. The sweep then becomes a point
  // moving towards a circle whose radius is the sum of both.
  const vec2 d = (selfVelocity - otherVelocity) * dt;
  const float pathLength = Length(d);
  if (pathLength == 0.0f) return std::nullopt;
  const vec2 u = d * (1.0f / pathLength);
  const vec2 w = other.centre - self.centre;
  const float f = Dot(w, u);
  const float a = LengthSquared(w);
  // The squared distance by which the path's line passes other's centre. Above the squared reach
  // the circles never touch, and the check below also keeps the root's argument from going
  // negative.
  const float g = a - f * f;
  if ((f < 0.0f && a > reach * reach) || g > reach * reach) return std::nullopt;
  // For w (10, 3), a reach of 5 and a path of 12 along x, f is 10 and g is 9, so t is (10 - 4) /
  // 12 = 0.5. Circles that already overlap get a negative t and no hit, which is why the static
  // test runs first.
  float t = (f - std::sqrt(reach * reach - g)) / pathLength;
  if (t < 0.0f || t > 1.0f) return std::nullopt;
  // The position uses self's own velocity, not the relative one, so it is a world position; t * dt
  // turns the fraction back into time.
  return SweptCirclesHit{t, self.centre + selfVelocity * (t * dt)};
}

bool PolygonsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  // The normals of both outlines are needed, as a gap may show only along a normal of one of them.
  for (const std::vector<vec2>* polygon : {&a, &b}) {
    for (size_t i = 0; i < polygon->size(); ++i) {
      vec2 axis = EdgeNormal((*polygon)[i], (*polygon)[(i + 1) % polygon->size()]);
      if (Apart(Project(a.data(), a.size(), axis), Project(b.data(), b.size(), axis))) {
        return false;
      }
    }
  }
  return true;
}

bool PolygonOverlapsBox(const std::vector<vec2>& polygon, const Box& box) {
  if (polygon.size() < 3) return false;
  vec2 corners[4];
  BoxCorners(box, corners);
  // Only the polygon's first two edges give axes.
  for (size_t i = 0; i < 2; ++i) {
    vec2 axis = EdgeNormal(polygon[i], polygon[i + 1]);
    if (Apart(Project(polygon.data(), polygon.size(), axis), Project(corners, 4, axis))) {
      return false;
    }
  }
  // Along x and y two opposite corners already span the box; on the slanted axes above all four
  // are needed.
  const vec2 opposite[2] = {box.min, box.max};
  for (vec2 axis : {vec2{1.0f, 0.0f}, vec2{0.0f, 1.0f}}) {
    if (Apart(Project(polygon.data(), polygon.size(), axis), Project(opposite, 2, axis))) {
      return false;
    }
  }
  return true;
}

bool RectOverlapsBox(const std::vector<vec2>& rect, const Box& box) {
  if (rect.size() != 4) return false;
  vec2 corners[4];
  BoxCorners(box, corners);
  // Along the rect's own edge normals, corners 0 and 2 reach its full extent. This holds only
  // while the corners are stored in order round the outline.
  const vec2 rectOpposite[2] = {rect[0], rect[2]};
  for (size_t i = 0; i < 2; ++i) {
    vec2 axis = EdgeNormal(rect[i], rect[i + 1]);
    if (Apart(Project(rectOpposite, 2, axis), Project(corners, 4, axis))) return false;
  }
  const vec2 boxOpposite[2] = {box.min, box.max};
  for (vec2 axis : {vec2{1.0f, 0.0f}, vec2{0.0f, 1.0f}}) {
    if (Apart(Project(rect.data(), 4, axis), Project(boxOpposite, 2, axis))) return false;
  }
  return true;
}

bool RectsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b) {
  if (a.size() != 4 || b.size() != 4) return false;
  const vec2 aOpposite[2] = {a[0], a[2]};
  const vec2 bOpposite[2] = {b[0], b[2]};
  for (size_t i = 0; i < 3; ++i) {
    vec2 axis = EdgeNormal(a[i], a[i + 1]);
    if (Apart(Project(aOpposite, 2, axis), Project(b.data(), 4, axis))) return false;
  }
  for (size_t i = 0; i < 3; ++i) {
    vec2 axis = EdgeNormal(b[i], b[i + 1]);
    if (Apart(Project(bOpposite, 2, axis), Project(a.data(), 4, axis))) return false;
  }
  return true;
}

bool PolygonInsideCircle(const std::vector<vec2>& polygon, const Circle& circle) {
  if (polygon.size() < 3) return false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    vec2 axis = EdgeNormal(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (AxisSeparatesFromCircle(Project(polygon.data(), polygon.size(), axis), circle, axis)) {
      return false;
    }
  }
  return true;
}

bool RectInsideCircle(const std::vector<vec2>& rect, const Circle& circle) {
  if (rect.size() != 4) return false;
  const vec2 opposite[2] = {rect[0], rect[2]};
  for (size_t i = 0; i < 3; ++i) {
    vec2 axis = EdgeNormal(rect[i], rect[i + 1]);
    if (AxisSeparatesFromCircle(Project(opposite, 2, axis), circle, axis)) return false;
  }
  return true;
}

std::optional<SweptCircleHit> SweptCircleEdges(const std::vector<vec2>& vertices,
                                               const Circle& circle, vec2 d) {
  if (vertices.size() < 3) return std::nullopt;
  std::optional<SweptCircleHit> best;
  for (size_t i = 0; i < vertices.size(); ++i) {
    auto hit = SweptCircleSegment(vertices[i], vertices[(i + 1) % vertices.size()], circle, d);
    // Keeps the earliest touch over all edges, including the closing one. Which edge it was is not
    // recorded, unlike in SweptCircleBox.
    if (hit && (!best || hit->time < best->time)) best = hit;
  }
  return best;
}

namespace {

bool SameStrictSign(float a, float b) { return (a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f); }

}  // namespace

// The segments are apart when both ends of one lie strictly on the same side of the other's line.
// An end exactly on the line counts for neither side, so a segment ending on the other still meets
// it.
bool SegmentsIntersect(const Segment& a, const Segment& b) {
  if (SameStrictSign(Cross(b.start - a.start, a.direction),
                     Cross(b.end - a.start, a.direction))) {
    return false;
  }
  if (SameStrictSign(Cross(a.end - b.start, b.direction),
                     Cross(a.start - b.start, b.direction))) {
    return false;
  }
  return true;
}

bool SegmentIntersectsCircle(const Segment& segment, const Circle& circle) {
  const float r2 = circle.radius * circle.radius;
  if (LengthSquared(segment.start - circle.centre) < r2) return true;
  if (LengthSquared(segment.end - circle.centre) < r2) return true;
  vec2 w = circle.centre - segment.start;
  float p = Dot(w, segment.direction);
  // The centre lies behind the start, so the start is the segment's nearest point, and it was
  // found not to be inside.
  if (p < 0.0f) return false;
  return r2 >= LengthSquared(w) - p * p;
}

bool SegmentIntersectsBox(const Segment& segment, const Box& box) {
  vec2 corners[4];
  BoxCorners(box, corners);
  for (int i = 0; i < 4; ++i) {
    if (SegmentsIntersect(segment, MakeSegment(corners[i], corners[(i + 1) % 4]))) return true;
  }
  // A segment with only one end inside crosses a side and has already returned, so what is left is
  // one lying wholly inside.
  return PointInBox(segment.start, box) && PointInBox(segment.end, box);
}

bool PointInBox(vec2 point, const Box& box) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y &&
         point.y <= box.max.y;
}

// The outline must run counter-clockwise with y up. For the edge (0, 0) to (1, 0) the point (0,
// -1) gives 1 and is outside, while (0, 1) gives -1 and stays in. Points on an edge give 0 and
// count as inside.
bool PointInPolygon(vec2 point, const std::vector<vec2>& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    vec2 from = polygon[i];
    vec2 to = polygon[(i + 1) % polygon.size()];
    if (Cross(point - from, to - from) > 0.0f) return false;
  }
  return true;
}
