/*
 * Turns S3TC blocks into RGBA8 rows on the CPU, and works out from alpha which parts of an image
 * draw nothing or hide what lies under them. DecodeDXT is the whole-image case of DecodeDXTRows,
 * which takes a range of block rows. The alpha scan has a fixed order: StartTexelRowScan sizes the
 * state, ScanTexelRow takes the rows from the top down, and the Finish functions read the result.
 * FindClearCells and FindOpaqueTexels drive that scan over an image already in memory, while
 * FindOpaqueCells works from the opaque bits alone.
 */
#include "graphics/dxtdecode.h"

#include <GL/glew.h>

#include <algorithm>

namespace {

struct Colour {
  uint8_t r, g, b, a;
};

// 5 or 6 bits widened to 8 by repeating the top bits.
Colour Expand565(uint16_t packed) {
  const int r = (packed >> 11) & 31, g = (packed >> 5) & 63, b = packed & 31;
  // Repeating the top bits reaches both ends of the range: 31 gives 248 | 7 = 255 and 0 stays 0,
  // where a plain shift would stop at 248.
  return {uint8_t((r << 3) | (r >> 2)), uint8_t((g << 2) | (g >> 4)), uint8_t((b << 3) | (b >> 2)), 255};
}

// a and b mixed with b's weight out of 256, as the driver's sampler mixes them (its weights for
// thirds, fifths and sevenths are rounded to 8 bits, so the exact fractions would differ by one).
uint8_t Mix(int a, int b, int weight) { return uint8_t((a * (256 - weight) + b * weight) >> 8); }

// The four colours of a colour block; DXT1 with c0 <= c1 has three and transparent black.
void Palette(const uint8_t* block, bool dxt1, Colour palette[4]) {
  // Endpoints are stored low byte first; building them from bytes keeps the result independent of
  // the host's byte order.
  const uint16_t c0 = uint16_t(block[0] | block[1] << 8);
  const uint16_t c1 = uint16_t(block[2] | block[3] << 8);
  const Colour a = Expand565(c0), b = Expand565(c1);
  palette[0] = a;
  palette[1] = b;
  // The order of the packed endpoints selects the mode, so c0 and c1 are compared before widening.
  // DXT3 and DXT5 use four colours whatever the order.
  if (!dxt1 || c0 > c1) {
    // The weights 85 and 170 stand for one and two thirds of 256. Between 0 and 255 the first
    // gives 255 * 85 >> 8 = 84, not the exact 85.
    palette[2] = {Mix(a.r, b.r, 85), Mix(a.g, b.g, 85), Mix(a.b, b.b, 85), 255};
    palette[3] = {Mix(a.r, b.r, 170), Mix(a.g, b.g, 170), Mix(a.b, b.b, 170), 255};
  } else {
    // The midpoint rounds up: 0 and 255 give 128.
    palette[2] = {uint8_t((a.r + b.r + 1) >> 1), uint8_t((a.g + b.g + 1) >> 1),
                  uint8_t((a.b + b.b + 1) >> 1), 255};
    palette[3] = {0, 0, 0, 0};
  }
}

// DXT5's eight alpha values.
void AlphaPalette(const uint8_t* block, uint8_t alphas[8]) {
  static const int kSevenths[6] = {36, 72, 109, 145, 182, 218};
  static const int kFifths[4] = {51, 102, 153, 204};
  const int a0 = block[0], a1 = block[1];
  alphas[0] = uint8_t(a0);
  alphas[1] = uint8_t(a1);
  // Endpoint order is the mode flag here too. With a0 = 255 and a1 = 0 the first step is 255 * 220
  // >> 8 = 219; equal endpoints take the other branch, with four steps plus fixed 0 and 255.
  if (a0 > a1) {
    for (int k = 0; k < 6; ++k) alphas[k + 2] = Mix(a0, a1, kSevenths[k]);
  } else {
    for (int k = 0; k < 4; ++k) alphas[k + 2] = Mix(a0, a1, kFifths[k]);
    alphas[6] = 0;
    alphas[7] = 255;
  }
}

}  // namespace

void DecodeDXTRows(int format, int width, int height, int firstBlockRow, int blockRows,
                   const uint8_t* blocks, uint8_t* out) {
  const bool dxt1 = format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
  const bool dxt3 = format == GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
  const int blockBytes = dxt1 ? 8 : 16;
  // A partial block at the edge is stored whole, so the count rounds up: a width of 5 takes 2
  // blocks.
  const int blocksWide = (width + 3) / 4;
  const int lastBlockRow = std::min((height + 3) / 4, firstBlockRow + blockRows);
  for (int by = firstBlockRow; by < lastBlockRow; ++by) {
    for (int bx = 0; bx < blocksWide; ++bx) {
      // blocks and out both start at firstBlockRow, so offsets into them use by - firstBlockRow,
      // while the clipping below needs the absolute by.
      const uint8_t* block =
          blocks + (size_t(by - firstBlockRow) * size_t(blocksWide) + size_t(bx)) * size_t(blockBytes);
      // DXT3 and DXT5 put 8 bytes of alpha before the 8 bytes of colour.
      const uint8_t* colourBlock = dxt1 ? block : block + 8;
      Colour palette[4];
      Palette(colourBlock, dxt1, palette);
      // Sixteen 2-bit palette indices, the top-left texel in the lowest bits.
      const uint32_t indices = uint32_t(colourBlock[4]) | uint32_t(colourBlock[5]) << 8 |
                               uint32_t(colourBlock[6]) << 16 | uint32_t(colourBlock[7]) << 24;
      uint8_t alphas[8];
      uint64_t alphaBits = 0;
      if (!dxt1 && !dxt3) {
        AlphaPalette(block, alphas);
        // Six bytes hold sixteen 3-bit alpha indices. Some of them straddle a byte boundary, hence
        // one 48-bit value to shift from.
        for (int k = 0; k < 6; ++k) alphaBits |= uint64_t(block[2 + k]) << (8 * k);
      }
      // Texels of an edge block outside the image are dropped; written out, they would land in the
      // next row or past the end of out. At width 10 the third block keeps 2 columns.
      const int rows = std::min(4, height - by * 4), columns = std::min(4, width - bx * 4);
      for (int y = 0; y < rows; ++y) {
        uint8_t* texel = out + ((size_t(by - firstBlockRow) * 4 + size_t(y)) * size_t(width) + size_t(bx) * 4) * 4;
        for (int x = 0; x < columns; ++x, texel += 4) {
          // Counts in the full 4x4 block even when columns are clipped, because the stored indices
          // keep their places.
          const int index = y * 4 + x;
          Colour colour = palette[(indices >> (2 * index)) & 3];
          if (dxt3) {
            // Two texels share a byte, the low nibble first: texel 5 is the high nibble of
            // block[2]. Multiplying by 17 takes 15 to 255.
            const int nibble = (block[index / 2] >> (4 * (index & 1))) & 15;
            colour.a = uint8_t(nibble * 17);
          } else if (!dxt1) {
            colour.a = alphas[(alphaBits >> (3 * index)) & 7];
          }
          texel[0] = colour.r;
          texel[1] = colour.g;
          texel[2] = colour.b;
          texel[3] = colour.a;
        }
      }
    }
  }
}

std::vector<uint8_t> DecodeDXT(int format, int width, int height, const uint8_t* blocks) {
  std::vector<uint8_t> texels(size_t(width) * size_t(height) * 4u);
  DecodeDXTRows(format, width, height, 0, (height + 3) / 4, blocks, texels.data());
  return texels;
}

TexelRowScan StartTexelRowScan(int width, int height, bool clearCells, bool opaqueTexels) {
  TexelRowScan scan;
  if (width <= 0 || height <= 0) return scan;
  scan.width = width;
  scan.height = height;
  if (clearCells) {
    scan.cellsWide = (width + ClearCells::kTexels - 1) / ClearCells::kTexels;
    // One byte per cell and texel row, kept until the end: the top cells also look at the bottom
    // row, which is not known until the last call.
    scan.rowShows.assign(size_t(height) * size_t(scan.cellsWide), 0);
  }
  if (opaqueTexels) {
    scan.opaque.width = width;
    scan.opaque.height = height;
    scan.opaque.bits.assign(size_t(scan.opaque.WordsPerRow()) * size_t(height), 0);
  }
  return scan;
}

void ScanTexelRow(TexelRowScan& scan, const uint8_t* row) {
  // Rows beyond the height are ignored, which also makes an empty scan harmless to feed.
  if (scan.rowsSeen >= scan.height) return;
  const int y = scan.rowsSeen++;
  const int width = scan.width;
  // Per cell, whether its span of the row (with the texel either side) shows anything.
  for (int cx = 0; cx < scan.cellsWide; ++cx) {
    const int first = cx * ClearCells::kTexels - 1;
    const int last = std::min(width, (cx + 1) * ClearCells::kTexels + 1);
    bool shows = false;
    for (int x = first; x < last && !shows; ++x) shows = row[size_t((x + width) % width) * 4u + 3u] != 0;
    scan.rowShows[size_t(y) * size_t(scan.cellsWide) + size_t(cx)] = shows;
  }
  // The opaque width is set only when those bits were asked for.
  if (!scan.opaque.Any()) return;
  // Each row starts on a new word and its bits begin at zero, so only opaque texels need writing.
  // Texel 70 is bit 6 of the row's second word.
  uint64_t* out = scan.opaque.bits.data() + size_t(y) * size_t(scan.opaque.WordsPerRow());
  for (int x = 0; x < width; ++x)
    if (row[size_t(x) * 4u + 3u] == 255) out[x / 64] |= uint64_t(1) << (x % 64);
}

ClearCells FinishClearCells(const TexelRowScan& scan) {
  ClearCells cells;
  // An unrequested or unfinished scan gives cells for which Any is false.
  if (scan.cellsWide == 0 || scan.rowsSeen < scan.height) return cells;
  const int height = scan.height;
  cells.wide = scan.cellsWide;
  cells.high = (height + ClearCells::kTexels - 1) / ClearCells::kTexels;
  cells.clear.assign(size_t(cells.wide) * size_t(cells.high), 0);
  for (int cy = 0; cy < cells.high; ++cy) {
    const int first = cy * ClearCells::kTexels - 1;
    const int last = std::min(height, (cy + 1) * ClearCells::kTexels + 1);
    for (int cx = 0; cx < cells.wide; ++cx) {
      bool shows = false;
      for (int y = first; y < last && !shows; ++y)
        shows = scan.rowShows[size_t((y + height) % height) * size_t(cells.wide) + size_t(cx)] != 0;
      cells.clear[size_t(cy) * size_t(cells.wide) + size_t(cx)] = !shows;
    }
  }
  return cells;
}

// Moves the bits out of the scan, so call it once: a second call would return the old width and
// height with no bits behind them.
OpaqueTexels FinishOpaqueTexels(TexelRowScan& scan) {
  if (scan.rowsSeen < scan.height) return OpaqueTexels{};
  return std::move(scan.opaque);
}

namespace {

// Every row of a whole image through a scan.
TexelRowScan ScanImage(const std::vector<uint8_t>& rgba, int width, int height, bool clearCells,
                       bool opaqueTexels) {
  TexelRowScan scan;
  // A buffer too short for the stated size yields an empty scan instead of being read past its
  // end.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4u) return scan;
  scan = StartTexelRowScan(width, height, clearCells, opaqueTexels);
  for (int y = 0; y < height; ++y) ScanTexelRow(scan, rgba.data() + size_t(y) * size_t(width) * 4u);
  return scan;
}

}  // namespace

ClearCells FindClearCells(const std::vector<uint8_t>& rgba, int width, int height) {
  return FinishClearCells(ScanImage(rgba, width, height, true, false));
}

bool OpaqueTexels::IsOpaque(int x, int y) const {
  if (width <= 0 || height <= 0) return false;
  // The remainder of a negative number is negative in C++, so the width is added and the remainder
  // taken again: -1 in a width of 64 becomes 63.
  x = ((x % width) + width) % width;
  y = ((y % height) + height) % height;
  return (bits[size_t(y) * size_t(WordsPerRow()) + size_t(x / 64)] >> (x % 64) & 1u) != 0;
}

OpaqueTexels FindOpaqueTexels(const std::vector<uint8_t>& rgba, int width, int height) {
  TexelRowScan scan = ScanImage(rgba, width, height, false, true);
  return FinishOpaqueTexels(scan);
}

namespace {

// Whether texels first to last (inclusive, repeating as the image does) of row y are all opaque.
// first is at least -1 and last at most width.
bool RowSpanOpaque(const OpaqueTexels& texels, int y, int first, int last) {
  const uint64_t* row = texels.bits.data() + size_t(y) * size_t(texels.WordsPerRow());
  for (int x = first; x <= last; ++x) {
    // One addition or subtraction is enough to wrap, given the limits on first and last.
    const int wrapped = x < 0 ? x + texels.width : x >= texels.width ? x - texels.width : x;
    if ((row[wrapped / 64] >> (wrapped % 64) & 1u) == 0) return false;
  }
  return true;
}

}  // namespace

// Works in two passes: each texel row is first reduced to one flag per cell, then each cell
// combines the flags of its rows and of the row on either side.
OpaqueCells FindOpaqueCells(const OpaqueTexels& texels) {
  OpaqueCells cells;
  if (!texels.Any()) return cells;
  const int side = OpaqueCells::kTexels;
  const int wide = (texels.width + side - 1) / side;
  const int high = (texels.height + side - 1) / side;
  // Per texel row, whether each cell's span of it with the texel either side is opaque.
  std::vector<uint8_t> rowOpaque(size_t(texels.height) * size_t(wide), 0);
  for (int y = 0; y < texels.height; ++y)
    for (int cx = 0; cx < wide; ++cx)
      rowOpaque[size_t(y) * size_t(wide) + size_t(cx)] =
          RowSpanOpaque(texels, y, cx * side - 1, std::min(texels.width, (cx + 1) * side));
  std::vector<uint8_t> opaque(size_t(wide) * size_t(high), 0);
  bool any = false;
  for (int cy = 0; cy < high; ++cy) {
    // Inclusive, unlike a usual end bound: it names the row below the cell. With a height of 64
    // the second cell row reads 31 to 64, and 64 wraps to row 0.
    const int last = std::min(texels.height, (cy + 1) * side);
    for (int cx = 0; cx < wide; ++cx) {
      bool all = true;
      for (int y = cy * side - 1; y <= last && all; ++y)
        all = rowOpaque[size_t((y + texels.height) % texels.height) * size_t(wide) + size_t(cx)] != 0;
      opaque[size_t(cy) * size_t(wide) + size_t(cx)] = all;
      any |= all;
    }
  }
  // Leaves wide at 0, so callers must ask Any before IsOpaque, which would index an empty vector.
  if (!any) return cells;
  cells.wide = wide;
  cells.high = high;
  cells.opaque = std::move(opaque);
  return cells;
}
