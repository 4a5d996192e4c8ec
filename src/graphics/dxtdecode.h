#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Block-compressed texels (S3TC DXT1, DXT3, DXT5) to plain RGBA8, rows top first as stored,
// with the rounding of Mesa's software sampler (llvmpipe), so a decoded upload draws exactly as
// the compressed one did. format is GL_COMPRESSED_RGBA_S3TC_DXT*_EXT; blocks holds the level's
// 4x4 blocks row by row (DDSLevelSize bytes). Returns width * height * 4 bytes.
std::vector<uint8_t> DecodeDXT(int format, int width, int height, const uint8_t* blocks);
// The same for blockRows block rows from firstBlockRow (blocks holds just those) into out: their
// texel rows, the last ones cut at height, width * 4 bytes each. A large image decodes a strip
// at a time without being held whole.
void DecodeDXTRows(int format, int width, int height, int firstBlockRow, int blockRows,
                   const uint8_t* blocks, uint8_t* out);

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

// FindClearCells and FindOpaqueTexels fed one texel row at a time, top first, for an image
// decoded in strips; the Finish calls give nothing until every row has been seen.
struct TexelRowScan {
  int width = 0;
  int height = 0;
  int rowsSeen = 0;
  int cellsWide = 0;  // 0 when clear cells are not wanted
  std::vector<uint8_t> rowShows;  // per row, whether each cell's span of it shows anything
  OpaqueTexels opaque;  // empty when not wanted
};
TexelRowScan StartTexelRowScan(int width, int height, bool clearCells, bool opaqueTexels);
// The next row: width * 4 bytes of RGBA8.
void ScanTexelRow(TexelRowScan& scan, const uint8_t* row);
ClearCells FinishClearCells(const TexelRowScan& scan);
OpaqueTexels FinishOpaqueTexels(TexelRowScan& scan);
