/*
 * Turns an RGBA picture into the bytes of a DDS file and puts them on disk. Encode builds the
 * levels by applying HalfSize to the last one made, lets CompressLevel append the blocks of each
 * level to one byte vector, largest level first, and then copies that data behind a 128-byte
 * header. Write is a separate step that takes the finished bytes, so encoding itself touches no
 * files.
 */
#include "common/dds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace dds {

namespace {

// DXT3 keeps 4 explicit alpha bits per pixel, row by row.
void CompressDXT3Alpha(uint8_t* out, const uint8_t* block) {
  for (int i = 0; i < 8; ++i) {
    // Even pixels take the low four bits and odd pixels the high four: alphas 0xFF and 0x80 become
    // 0xF and 0x8, stored as 0x8F.
    uint8_t low = block[(i * 2) * 4 + 3] >> 4;
    uint8_t high = block[(i * 2 + 1) * 4 + 3] >> 4;
    out[i] = uint8_t(low | high << 4);
  }
}

// The 4 x 4 block at (bx, by), RGBA bytes row by row.
void GatherBlock(const Image& image, int bx, int by, uint8_t* block) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Blocks past a small level's edge repeat its last pixels.
      int sx = bx * 4 + x < image.width ? bx * 4 + x : image.width - 1;
      int sy = by * 4 + y < image.height ? by * 4 + y : image.height - 1;
      std::memcpy(block + (y * 4 + x) * 4, &image.At(sx, sy), 4);
    }
  }
}

void CompressLevel(const Image& image, Format format, std::vector<uint8_t>& out) {
  // Rounding up keeps partial blocks: a level 5 pixels wide takes 2 blocks across, and a 1 x 1
  // level still takes one.
  for (int by = 0; by < (image.height + 3) / 4; ++by) {
    for (int bx = 0; bx < (image.width + 3) / 4; ++bx) {
      uint8_t block[64];
      GatherBlock(image, bx, by, block);
      uint8_t compressed[16];
      if (format == Format::DXT1) {
        stb_compress_dxt_block(compressed, block, 0, STB_DXT_HIGHQUAL);
        out.insert(out.end(), compressed, compressed + 8);
      } else if (format == Format::DXT3) {
        CompressDXT3Alpha(compressed, block);
        // With the alpha argument 0, stb_dxt writes only the 8 colour bytes, which follow the 8
        // alpha bytes; with 1 it writes all 16 itself.
        stb_compress_dxt_block(compressed + 8, block, 0, STB_DXT_HIGHQUAL);
        out.insert(out.end(), compressed, compressed + 16);
      } else {
        stb_compress_dxt_block(compressed, block, 1, STB_DXT_HIGHQUAL);
        out.insert(out.end(), compressed, compressed + 16);
      }
    }
  }
}

void PutU32(std::vector<uint8_t>& out, size_t offset, uint32_t value) {
  // Lowest byte first whatever the host's byte order, as DDS requires.
  for (int i = 0; i < 4; ++i) out[offset + i] = uint8_t(value >> (8 * i));
}

const char* FourCharacterCode(Format format) {
  return format == Format::DXT1 ? "DXT1" : format == Format::DXT3 ? "DXT3" : "DXT5";
}

}  // namespace

Image HalfSize(const Image& source) {
  int width = source.width > 1 ? source.width / 2 : 1;
  int height = source.height > 1 ? source.height / 2 : 1;
  Image result{width, height, std::vector<Rgba>(size_t(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      int count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          int sx = x * 2 + dx, sy = y * 2 + dy;
          // Skips samples past a side that is already 1 long, so a 1 x 4 source averages two
          // pixels per result, and count keeps the divisor right.
          if (sx >= source.width || sy >= source.height) continue;
          const Rgba& p = source.At(sx, sy);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
          ++count;
        }
      }
      result.At(x, y) = {uint8_t(sum[0] / count), uint8_t(sum[1] / count),
                         uint8_t(sum[2] / count), uint8_t(sum[3] / count)};
    }
  }
  return result;
}

std::vector<uint8_t> Encode(const Image& top, Format format, Levels chain) {
  std::vector<uint8_t> data;
  std::vector<Image> levels{top};
  // Runs until both sides are 1, with the shorter side held at 1 meanwhile: 8 x 2, 4 x 1, 2 x 1, 1
  // x 1.
  while (chain == Levels::FullChain && (levels.back().width > 1 || levels.back().height > 1))
    levels.push_back(HalfSize(levels.back()));
  const bool mipMapped = levels.size() > 1;
  size_t topSize = 0;
  for (const Image& level : levels) {
    CompressLevel(level, format, data);
    // Only the first level sets this; a 5 x 5 DXT1 top gives 4 blocks of 8 bytes, 32.
    if (topSize == 0) topSize = data.size();
  }

  // 4 bytes of magic plus the 124-byte header; fields not set below stay zero. The offsets count
  // from the start of the file, magic included.
  std::vector<uint8_t> file(128 + data.size(), 0);
  std::memcpy(file.data(), "DDS ", 4);
  PutU32(file, 4, 124);
  // caps, size, format, (mip count), linear size
  PutU32(file, 8, 0x1 | 0x2 | 0x4 | 0x1000 | (mipMapped ? 0x20000 : 0) | 0x80000);
  PutU32(file, 12, uint32_t(top.height));
  PutU32(file, 16, uint32_t(top.width));
  PutU32(file, 20, uint32_t(topSize));
  PutU32(file, 28, uint32_t(levels.size()));
  PutU32(file, 76, 32);   // pixel format size
  PutU32(file, 80, 0x4);  // four-character code present
  std::memcpy(file.data() + 84, FourCharacterCode(format), 4);
  PutU32(file, 108, mipMapped ? 0x1000 | 0x8 | 0x400000 : 0x1000);  // texture (complex, mip-mapped)
  std::copy(data.begin(), data.end(), file.begin() + 128);
  return file;
}

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::filesystem::path temporary = path;
  temporary += ".part";
  FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the condition so the file is closed even after a short write; it also
  // flushes, so its failure counts as a failed write.
  ok = std::fclose(file) == 0 && ok;
  if (ok) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    ok = !error;
  }
  if (!ok) std::filesystem::remove(temporary, ignored);
  return ok;
}

}  // namespace dds
