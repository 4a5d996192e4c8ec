#pragma once
#include "system/mathutils.h"

// The space a level is played in: the extent of its tilemap, with headroom above it for jumps and
// the flying mask. Edit the tilemap and the bounds follow. A level without tiles (a cutscene) has
// none.
struct LevelBox {
  vec2 min{0.0f, 0.0f};
  vec2 max{0.0f, 0.0f};
  bool valid = false;
};

namespace LevelBounds {

constexpr float kHeadroom = 360.0f;    // above the top row: half a view at zoom 1
constexpr float kFallDepth = 64.0f;    // one row below the bottom row is out of the level
constexpr float kShotMargin = 640.0f;  // a shot this far outside the box has left the level

// The live tilemap's box with its headroom.
LevelBox Current();

// Once per fixed step after the bodies have moved: a character is kept between the side walls, the
// mask inside the box and out of solid tiles, and a body below the bottom has fallen out: the
// player comes back at its checkpoint at once, any other body dies.
void KeepBodiesInside();

// Once per fixed step: a shot that has left the box ends (it could meet nothing out there and a
// flight that never ends would keep its pool from firing again).
void EndShotsOutside();

// After the camera follow: the view is kept inside the box (a box narrower than the view is
// centred, a lower one keeps its bottom row at the bottom of the view).
void KeepCameraInside();

// Where the view's centre may go for a view of the given size.
vec2 ClampViewCentre(const LevelBox& box, vec2 centre, float viewWidth, float viewHeight);

}  // namespace LevelBounds
