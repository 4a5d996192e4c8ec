#pragma once

class Collider;
class GameObject;
class LineCollider;

// The level's tile pass: characters, the mask and tile-colliding bullets against the solid tiles,
// once per fixed step after the collision pass and before the camera follow and the late update.
namespace TilemapManager {

void ResolveCollisions();

// Shortens the object's velocity so the coming integration ends 0.01 short of the first solid
// cell; the blocked axes start the next step without speed toward the wall. The collider must be
// an AABBCollider or a CircleCollider and the object must have a Movable; otherwise nothing
// happens and the result is 0. Returns the hit flags (1 above, 2 below, 4 right, 8 left).
int ResolveTileCollision(GameObject* object, float dt, Collider* collider);

// 4 (facing right) or 8 (facing left) when the character should not walk on (a ledge or a wall
// ahead); 0 otherwise, and for objects without a Character with a box.
int ProbeAhead(GameObject* object);

// True when a solid cell lies between the line's start and end.
bool RayCast(LineCollider* line);

}  // namespace TilemapManager
