// Converts a rendered sprite sheet (PNG, straight alpha) into the DXT5 DDS files the engine loads,
// level 0 only (the engine never samples smaller levels), top row first (the sprite shader turns v around, so row 0 of the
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

#include "common/dds.h"

namespace {

constexpr int kMaxSize = 16384;  // the engine's DDS loader refuses larger pictures
constexpr int kGutter = 2;
constexpr int kBleedPasses = 4;

using dds::Image;
using dds::Rgba;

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
  if (!dds::Write(argv[2], dds::Encode(image, dds::Format::DXT5, dds::Levels::TopOnly))) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
