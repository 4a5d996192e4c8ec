#pragma once
#include "system/mathutils.h"

// Solid tiles against moving boxes, probes and segments, on the tilemap's module state.
namespace TilemapManager {

// Hit flags of a sweep.
constexpr int kTileHitAbove = 1;
constexpr int kTileHitBelow = 2;
constexpr int kTileHitRight = 4;
constexpr int kTileHitLeft = 8;

// Shortens `velocity` so that a box (world corners) moving for `dt` ends 0.01 short of the first
// solid cell on its path, sweeping in cell-sized steps so a fast box cannot skip a cell. The
// horizontal sweep runs first; the vertical one samples the box at its corrected place. Only the
// hit axes of `velocity` change. Returns the hit flags.
int SweepBox(vec2 boxMin, vec2 boxMax, vec2& velocity, float dt);

// 4 (facing right) or 8 (facing left) when a walker with this box should not walk on: no solid
// ground 5 units below its leading edge, or a solid cell 5 units ahead at its feet.
int ProbeAheadBox(vec2 boxMin, vec2 boxMax, float facing);

// True when a solid cell lies on the segment; the starting cell is never tested.
bool RayCastSegment(vec2 start, vec2 end);

}  // namespace TilemapManager
