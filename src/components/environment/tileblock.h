#pragma once
#include <string>
#include <vector>

#include "system/mathutils.h"

// The tilemap block of a scene file as plain data, and its text form:
//   $5(Tilemap)
//   40x12 tiles
//   64.000000 64.000000        cell size
//   64.000000 72.000000        sprite size
//   4x2 spritesheet
//   one passable flag per sprite
//   spritesheet path or None
//   -640.000000 -360.000000    offset
//   one line per row, top row first, each index followed by a blank
//   ~5(Tilemap)
struct TileBlock {
  int tilesX = 0;
  int tilesY = 0;
  vec2 colliderSize{64.0f, 64.0f};
  vec2 spriteSize{64.0f, 64.0f};
  int spritesX = 1;
  int spritesY = 1;
  std::vector<bool> passable;  // spritesX * spritesY flags
  std::string spritesheetPath = "None";
  vec2 offset;
  std::vector<int> indices;  // tilesX * tilesY sprite indices, row 0 (the bottom) first

  int& At(int column, int row) { return indices[static_cast<size_t>(row) * tilesX + column]; }
  int At(int column, int row) const { return indices[static_cast<size_t>(row) * tilesX + column]; }
};

// Guards against a block that would make the grid or the sprite table absurdly large.
constexpr long long kMaxTileCells = 1 << 22;
constexpr long long kMaxTileSprites = 1 << 16;
// A grid of up to this many cells is built even when its rows are missing (they stay empty); a
// larger one needs at least a character of text for each of its cells.
constexpr long long kTileCellsWithoutText = 1 << 16;

// The whole block, markers included, each line ending in "\n".
std::string WriteTileBlock(const TileBlock& block);

// Reads the block's content lines (markers excluded). `block` comes in holding the current values:
// a value that cannot be read keeps it. Problems are described in `problems` (one message each);
// bad sprite indices and missing cells become empty tiles, sprite counts below 1 become 1.
// Returns false when the counts could not be read at all; the block is then an empty 0 x 0 map.
bool ReadTileBlock(const std::vector<std::string>& lines, TileBlock& block,
                   std::vector<std::string>& problems);
