#pragma once
// The collider-level tests behind Collider::CheckCollision: each reads the world shapes and the
// velocities of the cached Movables, and the notifying ones deliver a contact record. The collider
// named first is the record's self.
class AABBCollider;
class CircleCollider;
class Collider;
class LineCollider;
class PointCollider;
class PolygonCollider;
class RectCollider;

// Static box overlap; notifies, then tries the swept test when either side moves.
bool CollideAABBAABB(AABBCollider* self, AABBCollider* other);
bool CollidePolygonAABB(PolygonCollider* polygon, AABBCollider* box);
bool CollideCircleAABB(CircleCollider* circle, AABBCollider* box);
bool CollideSweptCircleAABB(CircleCollider* circle, AABBCollider* box);
bool CollideRectAABB(RectCollider* rect, AABBCollider* box);
bool CollideCircleCircle(CircleCollider* self, CircleCollider* other);
bool CollideSweptCircleCircle(CircleCollider* self, CircleCollider* other);
bool CollidePolygonPolygon(PolygonCollider* a, PolygonCollider* b);
bool CollidePolygonCircle(PolygonCollider* polygon, CircleCollider* circle);
bool CollideSweptPolygonCircle(PolygonCollider* polygon, CircleCollider* circle);
bool CollideRectCircle(RectCollider* rect, CircleCollider* circle);
bool CollideSweptRectCircle(RectCollider* rect, CircleCollider* circle);
bool CollideRectRect(RectCollider* a, RectCollider* b);
bool IntersectLineLine(LineCollider* a, LineCollider* b);
bool IntersectLineCircle(LineCollider* line, CircleCollider* circle);
bool IntersectLineAABB(LineCollider* line, AABBCollider* box);
bool CollidePointInAABB(PointCollider* point, AABBCollider* box);
bool CollidePointInPolygon(PointCollider* point, PolygonCollider* polygon);
