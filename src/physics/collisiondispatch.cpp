/*
 * Answers whether two colliders meet by handing their world shapes to the plain geometric tests
 * and, for the notifying pairs, sending a record through NotifyCollision. Box and circle pairs,
 * and polygons or rects against circles, first try a static test and turn to a swept one only when
 * that fails and either side has a Movable. A pair therefore gives at most one notification per
 * call. World shapes must already be up to date for the step, since nothing here recomputes them.
 */
#include "physics/collisiondispatch.h"

#include "system/programstate.h"  // fixedDeltaTime
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisiontests.h"
#include "physics/linecollider.h"
#include "physics/pointcollider.h"
#include "physics/polygoncollider.h"
#include "physics/rectcollider.h"

using namespace VecMath;

namespace {

Box BoxOf(const AABBCollider* box) { return Box{box->worldMin, box->worldMax}; }
Circle CircleOf(const CircleCollider* circle) { return Circle{circle->centre, circle->radius}; }
// The collider's stored direction is passed on as it is, not derived again from the two ends.
Segment SegmentOf(const LineCollider* line) { return Segment{line->start, line->direction, line->end}; }

// Asks for a cached Movable, not for a non-zero velocity; the swept tests themselves turn down a
// pair without relative motion.
bool EitherMoves(const Collider* a, const Collider* b) {
  return a->movable != nullptr || b->movable != nullptr;
}

// Serves the static tests that yield only yes or no. Circle against circle fills its own record
// because it has a contact point to give.
void NotifyOverlap(Collider* self, Collider* other) {
  CollisionInfo info;
  info.self = self;
  info.other = other;
  info.overlap = true;
  info.trigger = self->TriggerWith(other);
  self->NotifyCollision(info);
}

// Swept circle against edges: the circle must move itself.
std::optional<vec2> CircleDisplacement(const CircleCollider* circle, vec2 otherVelocity) {
  if (circle->movable == nullptr) return std::nullopt;
  // Subtracting the other side's velocity lets the tests treat its edges as standing still. With
  // speeds 10 and 4 along x and a step of 0.02, the circle sweeps 0.12.
  return (circle->Velocity() - otherVelocity) * fixedDeltaTime;
}

// Returns true so that callers can chain it behind the check for a hit. The shape with the edges
// is self although the circle does the moving, and the normal points from the edge towards the
// circle.
bool NotifySweptEdgeHit(Collider* self, Collider* other, const SweptCircleHit& hit) {
  CollisionInfo info;
  info.self = self;
  info.other = other;
  info.contact = hit.contact;
  info.normal = hit.normal;
  info.overlap = false;
  info.trigger = self->TriggerWith(other);
  self->NotifyCollision(info);
  return true;
}

}  // namespace

bool CollideAABBAABB(AABBCollider* self, AABBCollider* other) {
  // The static test must come first: boxes that already overlap would enter the sweep at time 0
  // with no edge chosen and be reported as a swept hit.
  if (BoxesOverlap(BoxOf(self), BoxOf(other))) {
    NotifyOverlap(self, other);
    return true;
  }
  if (EitherMoves(self, other)) return Collider::SweptBoxTest(self, other);
  return false;
}

bool Collider::SweptBoxTest(AABBCollider* self, AABBCollider* other) {
  auto hit = SweptBoxes(BoxOf(self), self->Velocity(), BoxOf(other), other->Velocity(),
                        fixedDeltaTime);
  if (!hit) return false;
  // NotifyCollision takes the base type, but Flip is virtual, so turning this record round
  // exchanges the edges along with the colliders.
  EdgeCollisionInfo info;
  info.self = self;
  info.other = other;
  info.contact = hit->contact;
  info.overlap = false;
  info.trigger = self->TriggerWith(other);
  info.selfEdge = hit->selfEdge;
  info.otherEdge = hit->otherEdge;
  self->NotifyCollision(info);
  return true;
}

// Static only: a miss ends the test whatever the velocities are.
bool CollidePolygonAABB(PolygonCollider* polygon, AABBCollider* box) {
  if (!PolygonOverlapsBox(polygon->worldVertices, BoxOf(box))) return false;
  NotifyOverlap(polygon, box);
  return true;
}

bool CollideCircleAABB(CircleCollider* circle, AABBCollider* box) {
  if (CircleOverlapsBox(CircleOf(circle), BoxOf(box))) {
    NotifyOverlap(circle, box);
    return true;
  }
  if (EitherMoves(circle, box)) return CollideSweptCircleAABB(circle, box);
  return false;
}

bool CollideSweptCircleAABB(CircleCollider* circle, AABBCollider* box) {
  auto d = CircleDisplacement(circle, box->Velocity());
  if (!d) return false;
  auto hit = SweptCircleBox(CircleOf(circle), *d, BoxOf(box));
  if (!hit) return false;
  EdgeCollisionInfo info;
  info.self = circle;
  info.other = box;
  info.contact = hit->contact;
  info.normal = hit->normal;
  info.overlap = false;
  info.trigger = circle->TriggerWith(box);
  // A circle has no edges, so only the box side carries a code; after Flip it is found in
  // selfEdge.
  info.selfEdge = CollisionEdgeNone;
  info.otherEdge = hit->edge;
  circle->NotifyCollision(info);
  return true;
}

// Gives the answer alone and delivers no record, as do the line and point tests further down.
// CollisionPass ignores the returned bool and watches notificationCount instead.
bool CollideRectAABB(RectCollider* rect, AABBCollider* box) {
  return RectOverlapsBox(rect->worldVertices, BoxOf(box));
}

bool CollideCircleCircle(CircleCollider* self, CircleCollider* other) {
  if (CirclesOverlap(CircleOf(self), CircleOf(other))) {
    CollisionInfo info;
    info.self = self;
    info.other = other;
    // The midpoint between the centres, whatever the radii.
    info.contact = CirclesContact(CircleOf(self), CircleOf(other));
    info.overlap = true;
    info.trigger = self->TriggerWith(other);
    self->NotifyCollision(info);
    return true;
  }
  if (EitherMoves(self, other)) return CollideSweptCircleCircle(self, other);
  return false;
}

bool CollideSweptCircleCircle(CircleCollider* self, CircleCollider* other) {
  auto hit = SweptCircles(CircleOf(self), self->Velocity(), CircleOf(other), other->Velocity(),
                          fixedDeltaTime);
  if (!hit) return false;
  CollisionInfo info;
  info.self = self;
  info.other = other;
  // This is where self's centre stands at impact, not the point where the rims touch. Flip leaves
  // it alone, so the other side reads the same position.
  info.contact = hit->contact;
  info.overlap = false;
  info.trigger = self->TriggerWith(other);
  // A fraction of the step, not seconds: 0.25 with a step of 0.02 means 0.005 seconds into it.
  info.timeOfImpact = hit->time;
  self->NotifyCollision(info);
  return true;
}

bool CollidePolygonPolygon(PolygonCollider* a, PolygonCollider* b) {
  return PolygonsOverlap(a->worldVertices, b->worldVertices);
}

bool CollidePolygonCircle(PolygonCollider* polygon, CircleCollider* circle) {
  // The static test wants the polygon's extent within the circle's on every edge normal. A circle
  // that merely cuts an edge fails it and goes on to the swept test.
  if (PolygonInsideCircle(polygon->worldVertices, CircleOf(circle))) {
    NotifyOverlap(polygon, circle);
    return true;
  }
  if (EitherMoves(polygon, circle)) return CollideSweptPolygonCircle(polygon, circle);
  return false;
}

bool CollideSweptPolygonCircle(PolygonCollider* polygon, CircleCollider* circle) {
  auto d = CircleDisplacement(circle, vec2{0.0f, 0.0f});
  if (!d) return false;
  auto hit = SweptCircleEdges(polygon->worldVertices, CircleOf(circle), *d);
  return hit && NotifySweptEdgeHit(polygon, circle, *hit);
}

bool CollideRectCircle(RectCollider* rect, CircleCollider* circle) {
  if (RectInsideCircle(rect->worldVertices, CircleOf(circle))) {
    NotifyOverlap(rect, circle);
    return true;
  }
  if (EitherMoves(rect, circle)) return CollideSweptRectCircle(rect, circle);
  return false;
}

bool CollideSweptRectCircle(RectCollider* rect, CircleCollider* circle) {
  // SweptCircleEdges accepts three or more vertices, so the exact count for a rect has to be
  // checked here.
  if (rect->worldVertices.size() != 4) return false;
  auto d = CircleDisplacement(circle, vec2{0.0f, 0.0f});
  if (!d) return false;
  auto hit = SweptCircleEdges(rect->worldVertices, CircleOf(circle), *d);
  return hit && NotifySweptEdgeHit(rect, circle, *hit);
}

bool CollideRectRect(RectCollider* a, RectCollider* b) {
  return RectsOverlap(a->worldVertices, b->worldVertices);
}

bool IntersectLineLine(LineCollider* a, LineCollider* b) {
  return SegmentsIntersect(SegmentOf(a), SegmentOf(b));
}

bool IntersectLineCircle(LineCollider* line, CircleCollider* circle) {
  return SegmentIntersectsCircle(SegmentOf(line), CircleOf(circle));
}

bool IntersectLineAABB(LineCollider* line, AABBCollider* box) {
  return SegmentIntersectsBox(SegmentOf(line), BoxOf(box));
}

bool CollidePointInAABB(PointCollider* point, AABBCollider* box) {
  return PointInBox(point->point, BoxOf(box));
}

bool CollidePointInPolygon(PointCollider* point, PolygonCollider* polygon) {
  return PointInPolygon(point->point, polygon->worldVertices);
}
