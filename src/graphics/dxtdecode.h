#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Block-compressed texels (S3TC DXT1, DXT3, DXT5) to plain RGBA8, rows top first as stored,
// with the rounding of Mesa's software sampler (llvmpipe), so a decoded upload draws exactly as
// the compressed one did. format is GL_COMPRESSED_RGBA_S3TC_DXT*_EXT; blocks holds the level's
// 4x4 blocks row by row (DDSLevelSize bytes). Returns width * height * 4 bytes.
std::vector<uint8_t> DecodeDXT(int format, int width, int height, const uint8_t* blocks);

// Which square cells of a decoded image draw nothing: every texel of the cell, and the texel
// beside it on each side (linear filtering reads it; the image repeats), has alpha 0. A draw may
// leave such cells out and show the same picture.
struct ClearCells {
  static constexpr int kTexels = 32;  // a cell's side
  int wide = 0;
  int high = 0;
  std::vector<uint8_t> clear;  // wide * high, row by row as the texels are stored
  bool Any() const { return wide > 0; }
  bool IsClear(int x, int y) const { return clear[size_t(y) * size_t(wide) + size_t(x)] != 0; }
};
ClearCells FindClearCells(const std::vector<uint8_t>& rgba, int width, int height);

// Which texels of a decoded image are fully opaque (alpha 255), one bit each: a draw of them at
// full colour hides whatever lies under it.
struct OpaqueTexels {
  int width = 0;
  int height = 0;
  std::vector<uint64_t> bits;  // row by row as stored, each row starting a new word
  bool Any() const { return width > 0; }
  int WordsPerRow() const { return (width + 63) / 64; }
  // x and y repeat as the image does.
  bool IsOpaque(int x, int y) const;
};
OpaqueTexels FindOpaqueTexels(const std::vector<uint8_t>& rgba, int width, int height);

// The cells (as ClearCells lays them out) whose every texel, and the texel beside it on each side,
// is opaque: whatever linear filtering reads there has alpha 255, so a draw of the cell at full
// colour hides what lies under it.
struct OpaqueCells {
  static constexpr int kTexels = ClearCells::kTexels;
  int wide = 0;
  int high = 0;
  std::vector<uint8_t> opaque;  // wide * high, row by row as the texels are stored
  bool Any() const { return wide > 0; }
  bool IsOpaque(int x, int y) const { return opaque[size_t(y) * size_t(wide) + size_t(x)] != 0; }
};
// None (Any false) when no cell is opaque.
OpaqueCells FindOpaqueCells(const OpaqueTexels& texels);
