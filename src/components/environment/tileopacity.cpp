#include "components/environment/tileopacity.h"

#include <algorithm>
#include <cmath>

#include "components/environment/tilemapmanager.h"
#include "graphics/texture.h"

namespace {

// Texel coordinates along one axis: a sample at t (texel units, centres at i + 0.5) reads the
// texels floor(t - 0.5) and the one after.
int FirstTexelRead(double t) { return int(std::floor(t - 0.5)); }

struct Run {
  int first = 0, last = -1;  // inclusive; empty when last < first
  int Length() const { return last - first + 1; }
};

Run LongestRun(const std::vector<bool>& flags, int origin) {
  Run best, current;
  for (int i = 0; i < int(flags.size()); ++i) {
    if (!flags[size_t(i)]) continue;
    if (current.last != origin + i - 1 || current.Length() <= 0) current.first = origin + i;
    current.last = origin + i;
    if (current.Length() > best.Length()) best = current;
  }
  return best;
}

// The part of [0, 1] whose samples read only texels of the run. t = start + s * (end - start)
// maps the quad's coordinate s to texel units.
void RunToRange(const Run& run, double start, double end, float& low, float& high) {
  low = high = 0.0f;
  if (run.Length() <= 0 || start == end) return;
  // Samples in [first + 0.5, last + 0.5) read only the run.
  double a = (run.first + 0.5 - start) / (end - start);
  double b = (run.last + 0.5 - start) / (end - start);
  if (a > b) std::swap(a, b);
  low = float(std::clamp(a, 0.0, 1.0));
  high = float(std::clamp(b, 0.0, 1.0));
}

}  // namespace

OpaqueRect FindOpaqueRect(const OpaqueTexels& texels, const vec2 uvs[4]) {
  if (!texels.Any()) return {};
  const double xStart = double(uvs[0].x) * texels.width, xEnd = double(uvs[1].x) * texels.width;
  const double yStart = -double(uvs[0].y) * texels.height, yEnd = -double(uvs[3].y) * texels.height;
  const int c0 = FirstTexelRead(std::min(xStart, xEnd));
  const int c1 = FirstTexelRead(std::max(xStart, xEnd)) + 1;
  const int r0 = FirstTexelRead(std::min(yStart, yEnd));
  const int r1 = FirstTexelRead(std::max(yStart, yEnd)) + 1;
  // A sprite larger than its sheet is no tile: leave it drawn whole.
  if (c1 - c0 > texels.width + 2 || r1 - r0 > texels.height + 2) return {};
  std::vector<bool> rowOpaque(size_t(r1 - r0 + 1), true), columnOpaque(size_t(c1 - c0 + 1), true);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (!texels.IsOpaque(c, r)) rowOpaque[size_t(r - r0)] = columnOpaque[size_t(c - c0)] = false;

  OpaqueRect rows{0.0f, 0.0f, 1.0f, 0.0f}, columns{0.0f, 0.0f, 0.0f, 1.0f};
  RunToRange(LongestRun(rowOpaque, r0), yStart, yEnd, rows.y0, rows.y1);
  RunToRange(LongestRun(columnOpaque, c0), xStart, xEnd, columns.x0, columns.x1);
  const float rowsArea = rows.y1 - rows.y0, columnsArea = columns.x1 - columns.x0;
  if (rowsArea <= 0.0f && columnsArea <= 0.0f) return {};
  return rowsArea >= columnsArea ? rows : columns;
}

const OpaqueRect& TileOpacityCache::Of(const Tile& tile, const Texture* sheet) {
  static const OpaqueRect none;
  if (!sheet || tile.spriteIndex <= 0) return none;
  const OpaqueTexels& texels = sheet->GetOpaqueTexels();
  if (!texels.Any()) return none;
  if (size_t(tile.spriteIndex) >= entries_.size()) entries_.resize(size_t(tile.spriteIndex) + 1);
  Entry& entry = entries_[size_t(tile.spriteIndex)];
  const vec2 lowerLeft = tile.cornerUVs[0], upperRight = tile.cornerUVs[2];
  if (!entry.known || entry.sheet != sheet || entry.bits != texels.bits.data() ||
      entry.lowerLeft.x != lowerLeft.x || entry.lowerLeft.y != lowerLeft.y ||
      entry.upperRight.x != upperRight.x || entry.upperRight.y != upperRight.y) {
    entry.known = true;
    entry.sheet = sheet;
    entry.bits = texels.bits.data();
    entry.lowerLeft = lowerLeft;
    entry.upperRight = upperRight;
    entry.rect = FindOpaqueRect(texels, tile.cornerUVs);
  }
  return entry.rect;
}
