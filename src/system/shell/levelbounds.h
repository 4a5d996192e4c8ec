#pragma once
#include "system/mathutils.h"

class Transform;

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

// After the camera follow, whatever mode set the view: the zoom is kept at or above the least
// that shows no more than the box and the backdrops cover, then the view is kept inside the box
// (a box narrower than the view is centred, a lower one keeps its bottom row at the bottom of the
// view).
void KeepCameraInside();

// Level init: the backdrops (parallax scrollers, centred on the camera) of the scene under `root`;
// the smallest of them is the widest view the level is drawn for. Level free: forgotten.
void FindBackdrops(const Transform* root);
void ForgetBackdrops();
// The widest view the backdrops cover, (0, 0) when the level has none.
vec2 BackdropCover();

// The least zoom whose view fits in the box and in a backdrop cover of `cover` (0 on an axis:
// no backdrop), never above the camera's greatest zoom.
float LeastZoom(const LevelBox& box, vec2 cover);

// Where the view's centre may go for a view of the given size.
vec2 ClampViewCentre(const LevelBox& box, vec2 centre, float viewWidth, float viewHeight);

}  // namespace LevelBounds
