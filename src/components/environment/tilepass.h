#pragma once

class Collider;
class GameObject;
class LineCollider;

// The engine's half of the level's tile pass: one object's box against the solid tiles, and lines
// across them. Which objects go through it each step is the game's rule (gamefiles/tilerules.h).
namespace TilemapManager {

// Shortens the object's velocity so the coming integration ends 0.01 short of the first solid
// cell; the blocked axes start the next step without speed toward the wall. The collider must be
// an AABBCollider or a CircleCollider and the object must have a Movable; otherwise nothing
// happens and the result is 0. Returns the hit flags (1 above, 2 below, 4 right, 8 left).
int ResolveTileCollision(GameObject* object, float dt, Collider* collider);

// True when a solid cell lies between the line's start and end.
bool RayCast(LineCollider* line);

}  // namespace TilemapManager
