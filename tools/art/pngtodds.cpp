// Converts a rendered sprite sheet (PNG, straight alpha) into the DXT5 DDS files the engine loads,
// with the full mip chain, top row first (the sprite shader turns v around, so row 0 of the
// picture is the top of the sprite).
// Usage: pngtodds <in.png> <out.dds> [<cols> <rows>]
// With a grid of more than one cell it warns about pixels drawn into the 2 px gutter of a cell, where filtering would
// bleed them into the neighbouring frame.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace {

constexpr int kMaxSize = 16384;  // the engine's DDS loader refuses larger pictures
constexpr int kGutter = 2;
constexpr int kBleedPasses = 4;

struct Rgba {
  uint8_t r, g, b, a;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row 0 is the top row

  Rgba& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

std::string inputName;

int Fail(const std::string& message) {
  std::fprintf(stderr, "pngtodds: %s: %s\n", inputName.c_str(), message.c_str());
  return 1;
}

bool ReadPositive(const char* text, int& value) {
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < 1 || parsed > kMaxSize) return false;
  value = int(parsed);
  return true;
}

// Transparent pixels take the colour of their drawn neighbours, so linear filtering at an
// outline fades to the outline's colour instead of to black.
void BleedColourIntoClearPixels(Image& image) {
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    Image next = image;
    bool changed = false;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y).a != 0) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
            const Rgba& p = image.At(sx, sy);
            if (p.a == 0 && !(p.r | p.g | p.b)) continue;
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
            ++count;
          }
        }
        if (count == 0) continue;
        Rgba& out = next.At(x, y);
        Rgba bled{uint8_t(sum[0] / count), uint8_t(sum[1] / count), uint8_t(sum[2] / count), 0};
        if (bled.r | bled.g | bled.b) {
          out = bled;
          changed = true;
        }
      }
    }
    image = std::move(next);
    if (!changed) return;
  }
}

int CountGutterPixels(const Image& image, int cols, int rows) {
  const int cellW = image.width / cols, cellH = image.height / rows;
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int cx = x % cellW, cy = y % cellH;
      bool gutter = cx < kGutter || cy < kGutter || cx >= cellW - kGutter || cy >= cellH - kGutter;
      if (gutter && image.At(x, y).a > 8) ++count;
    }
  }
  return count;
}

Image HalfSize(const Image& source) {
  int width = source.width > 1 ? source.width / 2 : 1;
  int height = source.height > 1 ? source.height / 2 : 1;
  Image result{width, height, std::vector<Rgba>(size_t(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0}, count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          int sx = x * 2 + dx, sy = y * 2 + dy;
          if (sx >= source.width || sy >= source.height) continue;
          const Rgba& p = source.At(sx, sy);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
          ++count;
        }
      }
      result.At(x, y) = {uint8_t(sum[0] / count), uint8_t(sum[1] / count), uint8_t(sum[2] / count),
                         uint8_t(sum[3] / count)};
    }
  }
  return result;
}

void CompressLevel(const Image& image, std::vector<uint8_t>& out) {
  for (int by = 0; by < (image.height + 3) / 4; ++by) {
    for (int bx = 0; bx < (image.width + 3) / 4; ++bx) {
      uint8_t block[64];
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          // Blocks past a small level's edge repeat its last pixels.
          int sx = bx * 4 + x < image.width ? bx * 4 + x : image.width - 1;
          int sy = by * 4 + y < image.height ? by * 4 + y : image.height - 1;
          std::memcpy(block + (y * 4 + x) * 4, &image.At(sx, sy), 4);
        }
      }
      uint8_t compressed[16];
      stb_compress_dxt_block(compressed, block, 1, STB_DXT_HIGHQUAL);
      out.insert(out.end(), compressed, compressed + 16);
    }
  }
}

void PutU32(std::vector<uint8_t>& out, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[offset + i] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> EncodeDXT5(const Image& top) {
  std::vector<uint8_t> data;
  std::vector<Image> levels{top};
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfSize(levels.back()));
  size_t topSize = 0;
  for (const Image& level : levels) {
    CompressLevel(level, data);
    if (topSize == 0) topSize = data.size();
  }
  std::vector<uint8_t> file(128, 0);
  std::memcpy(file.data(), "DDS ", 4);
  PutU32(file, 4, 124);
  PutU32(file, 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x20000 | 0x80000);  // caps, size, format, mips, linear size
  PutU32(file, 12, uint32_t(top.height));
  PutU32(file, 16, uint32_t(top.width));
  PutU32(file, 20, uint32_t(topSize));
  PutU32(file, 28, uint32_t(levels.size()));
  PutU32(file, 76, 32);   // pixel format size
  PutU32(file, 80, 0x4);  // four-character code present
  std::memcpy(file.data() + 84, "DXT5", 4);
  PutU32(file, 108, 0x1000 | 0x8 | 0x400000);  // texture, complex, mip-mapped
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// Written beside the target and renamed, so a failed run never leaves half a texture behind.
bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::filesystem::path temporary = path;
  temporary += ".part";
  FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  if (ok) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    ok = !error;
  }
  if (!ok) std::filesystem::remove(temporary, ignored);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: pngtodds <in.png> <out.dds> [<cols> <rows>]\n");
    return 2;
  }
  inputName = argv[1];
  int cols = 1, rows = 1;
  if (argc == 5 && (!ReadPositive(argv[3], cols) || !ReadPositive(argv[4], rows)))
    return Fail("the grid must be two whole numbers of at least 1");

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
  if (!pixels) return Fail(std::string("cannot read the picture (") + stbi_failure_reason() + ")");
  Image image{width, height, std::vector<Rgba>(size_t(width) * height)};
  std::memcpy(image.pixels.data(), pixels, image.pixels.size() * 4);
  stbi_image_free(pixels);

  if (width > kMaxSize || height > kMaxSize)
    return Fail("is " + std::to_string(width) + " x " + std::to_string(height) +
                ", larger than the engine's 16384 x 16384");
  if (width % 4 != 0 || height % 4 != 0)
    return Fail("is " + std::to_string(width) + " x " + std::to_string(height) +
                "; both sides must be multiples of 4 for block compression");
  if (width % cols != 0 || height % rows != 0)
    return Fail("a " + std::to_string(width) + " x " + std::to_string(height) +
                " picture does not split into " + std::to_string(cols) + " x " + std::to_string(rows) +
                " equal cells");
  // A 1 x 1 grid is one whole picture (a background): it has no neighbour to bleed into.
  if (argc == 5 && cols * rows > 1) {
    int stray = CountGutterPixels(image, cols, rows);
    if (stray > 0)
      std::fprintf(stderr, "pngtodds: %s: warning: %d pixels drawn in the %d px cell gutter\n",
                   inputName.c_str(), stray, kGutter);
  }

  BleedColourIntoClearPixels(image);
  if (!Write(argv[2], EncodeDXT5(image))) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
