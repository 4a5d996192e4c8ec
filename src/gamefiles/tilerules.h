#pragma once

class GameObject;

// The level's tile pass: characters, the mask and tile-colliding bullets against the solid tiles,
// once per fixed step after the collision pass and before the camera follow and the late update.
// The game's half of components/environment/tilepass.h: it knows which objects take part and
// what a hit does to each (the boss and patrolling enemies turn, bullets end).
namespace TilemapManager {

void ResolveCollisions();

// 4 (facing right) or 8 (facing left) when the character should not walk on (a ledge or a wall
// ahead); 0 otherwise, and for objects without a Character with a box.
int ProbeAhead(GameObject* object);

}  // namespace TilemapManager
