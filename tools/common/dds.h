#pragma once
// Block-compressed DDS files for the texture tools: a picture in memory, its mip chain and the
// file bytes the engine's loader reads.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace dds {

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

enum class Format { DXT1, DXT3, DXT5 };

// Box-filtered half-size image, never smaller than 1 x 1.
Image HalfSize(const Image& source);

// Which levels a file holds. The engine samples level 0 only (linear minification), so art
// leaves the rest out; the test textures keep whole chains to exercise the loader.
enum class Levels { FullChain, TopOnly };

// The whole file: header, then the levels (the whole chain down to 1 x 1, or the top alone),
// compressed with stb_dxt.
std::vector<uint8_t> Encode(const Image& top, Format format, Levels chain);

// Written beside the target and renamed, so a failed run never leaves half a file behind.
bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace dds
