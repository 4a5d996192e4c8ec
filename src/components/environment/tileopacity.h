#pragma once
#include <vector>

#include "graphics/dxtdecode.h"
#include "system/mathutils.h"

struct Tile;
class Texture;

// The part of a tile's quad that shows nothing but opaque texels, even where linear filtering
// reads the texel beside: in the quad's own square, x from its left edge, y from its bottom, both
// 0 to 1. Empty when no such band is there.
struct OpaqueRect {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The larger of two candidates: the longest band of rows opaque across the whole quad, and the
// longest band of columns opaque along its whole height. uvs are the quad's corner UVs as the
// tile stores them (lower-left, lower-right, upper-right, upper-left; the shader samples
// (u, -v)), the texels those of its sheet.
OpaqueRect FindOpaqueRect(const OpaqueTexels& texels, const vec2 uvs[4]);

// The same per sprite of the sheet, kept while the sheet and the sprite's UVs stay.
class TileOpacityCache {
 public:
  // The tile's rectangle; empty while its sheet has no opaque-texel record.
  const OpaqueRect& Of(const Tile& tile, const Texture* sheet);

 private:
  struct Entry {
    bool known = false;
    const Texture* sheet = nullptr;
    const uint64_t* bits = nullptr;
    vec2 lowerLeft, upperRight;
    OpaqueRect rect;
  };
  std::vector<Entry> entries_;
};
