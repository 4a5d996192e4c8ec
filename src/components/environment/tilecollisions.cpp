#include "components/environment/tilecollisions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "components/environment/tilemapmanager.h"

namespace TilemapManager {
namespace {

constexpr float kSkin = 0.01f;  // how far short of a wall a swept edge stops

int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

// Samples of one box side: `count` points from 0.01 inside one end to 0.01 inside the other.
struct Samples {
  int count;
  float spacing;
};

Samples SamplesAlong(float length, float cell) {
  const int count = std::max(TruncateToInt(length / cell), 0) + 2;
  return {count, (length - 2.0f * kSkin) / static_cast<float>(count - 1)};
}

bool ColumnBlocked(int column, float top, Samples rows) {
  for (int i = 0; i < rows.count; ++i) {
    const float y = top - kSkin - i * rows.spacing;
    if (IsSolid(column, TruncateToInt(y / colliderSize.y))) return true;
  }
  return false;
}

bool RowBlocked(int row, float right, Samples columns) {
  for (int i = 0; i < columns.count; ++i) {
    const float x = right - kSkin - i * columns.spacing;
    if (IsSolid(TruncateToInt(x / colliderSize.x), row)) return true;
  }
  return false;
}

// One axis of the sweep. `low`/`high` are the box's edges on that axis in tile space, `move` the
// distance of this step, `across` the box's top (horizontal sweep) or right side (vertical).
// Probes cell after cell toward the full move; on the first blocked line of cells gives the
// distance that stops the leading edge 0.01 short of it.
bool SweepAxis(bool vertical, float low, float high, float move, float across, Samples samples,
               float& delta) {
  const float cell = vertical ? colliderSize.y : colliderSize.x;
  const int cellCount = vertical ? tilesY : tilesX;
  const bool forward = move > 0.0f;
  const int steps = TruncateToInt(std::fabs(move) / cell);
  for (int k = 0; k <= steps; ++k) {
    const float shift = (k == steps) ? move : (k + 1) * cell * (forward ? 1.0f : -1.0f);
    const int line = TruncateToInt(((forward ? high : low) + shift) / cell);
    // Past the grid's far side nothing is solid, and every later probe lies further out.
    if (forward ? line >= cellCount : line < 0) return false;
    const bool blocked =
        vertical ? RowBlocked(line, across, samples) : ColumnBlocked(line, across, samples);
    if (!blocked) continue;
    delta = forward ? (line * cell - kSkin) - high : ((line + 1) * cell + kSkin) - low;
    return true;
  }
  return false;
}

}  // namespace

int SweepBox(vec2 boxMin, vec2 boxMax, vec2& velocity, float dt) {
  const float W = colliderSize.x, H = colliderSize.y;
  if (!(dt > 0.0f) || !(W > 0.0f) || !(H > 0.0f)) return 0;
  vec2 low = boxMin - offset;
  vec2 high = boxMax - offset;
  const vec2 original = velocity;
  int flags = 0;

  const float moveX = original.x * dt;
  if (original.x != 0.0f && std::isfinite(moveX)) {
    const Samples rows = SamplesAlong(high.y - low.y, H);
    float delta = 0.0f;
    if (SweepAxis(false, low.x, high.x, moveX, high.y, rows, delta)) {
      low.x += delta;
      high.x += delta;
      velocity.x = delta / dt;
      flags |= moveX > 0.0f ? kTileHitRight : kTileHitLeft;
    }
  }

  const float moveY = original.y * dt;
  if (original.y != 0.0f && std::isfinite(moveY)) {
    const Samples columns = SamplesAlong(high.x - low.x, W);
    float delta = 0.0f;
    if (SweepAxis(true, low.y, high.y, moveY, high.x, columns, delta)) {
      velocity.y = delta / dt;
      flags |= moveY > 0.0f ? kTileHitAbove : kTileHitBelow;
    }
  }
  return flags;
}

int ProbeAheadBox(vec2 boxMin, vec2 boxMax, float facing) {
  const float W = colliderSize.x, H = colliderSize.y;
  if (facing == 0.0f || !(W > 0.0f) || !(H > 0.0f)) return 0;
  const vec2 low = boxMin - offset;
  const vec2 high = boxMax - offset;
  const bool right = facing > 0.0f;
  const float edge = right ? high.x : low.x;
  const float ahead = right ? high.x + 5.0f : low.x - 5.0f;
  const int flag = right ? kTileHitRight : kTileHitLeft;
  int result = 0;
  if (!IsSolid(TruncateToInt(edge / W), TruncateToInt((low.y - 5.0f) / H))) result = flag;
  if (IsSolid(TruncateToInt(ahead / W), TruncateToInt((low.y + 5.0f) / H))) result |= flag;
  return result;
}

bool RayCastSegment(vec2 start, vec2 end) {
  const float W = colliderSize.x, H = colliderSize.y;
  if (!(W > 0.0f) || !(H > 0.0f)) return false;
  const vec2 origin = start - offset;
  vec2 d = end - start;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y))
    return false;
  d = d * (1.0f / length);

  // Cells by floor, so rays leaving through the left or bottom edge reach index -1 and end; the
  // position is taken from the distance travelled so a step always moves it on.
  vec2 s = origin;
  int column = FloorToInt(s.x / W);
  int row = FloorToInt(s.y / H);
  float travelled = 0.0f;
  for (;;) {
    float tx = FLT_MAX, ty = FLT_MAX;
    if (d.x > 0.0f) tx = ((column + 1) * W - s.x) / d.x;
    if (d.x < 0.0f) tx = (column * W - s.x) / d.x;
    if (d.y > 0.0f) ty = ((row + 1) * H - s.y) / d.y;
    if (d.y < 0.0f) ty = (row * H - s.y) / d.y;
    const float step = std::max(std::min(tx, ty), 0.0f) + 0.001f;
    travelled += step;
    s = origin + d * travelled;
    column = FloorToInt(s.x / W);
    row = FloorToInt(s.y / H);
    if (column >= tilesX || row >= tilesY || column < 0 || row < 0) return false;
    if (travelled > length) return false;
    if (IsSolid(column, row)) return true;
  }
}

}  // namespace TilemapManager
