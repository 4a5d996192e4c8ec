// Generates the engine's textures as DDS files: images are drawn here, compressed with stb_dxt
// (DXT1, DXT3 or DXT5) and stored with their full mip chain. Rows are stored top row first, as
// every DDS file is; the sprite shader turns v around so that such a picture stands upright.
// The in-game cursors are drawn art (art/ui/sheets.txt), not made here.
// Usage: texturegen "<run-time Resource Files folder>"
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dds.h"

namespace {

using dds::Format;
using dds::Image;
using dds::Rgba;

using PixelFunction = Rgba (*)(int x, int y, int width, int height);

Image Draw(int width, int height, PixelFunction pixel) {
  Image image{width, height, std::vector<Rgba>(size_t(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.At(x, y) = pixel(x, y, width, height);
  return image;
}

Rgba White(int, int, int, int) { return {255, 255, 255, 255}; }

// Top-left red, top-right green, bottom-left blue, bottom-right white: shows at a glance whether
// a picture is upright and not mirrored.
Rgba Quadrants(int x, int y, int width, int height) {
  bool right = x >= width / 2, bottom = y >= height / 2;
  if (!bottom) return right ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255};
  return right ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 255, 255};
}

// Quadrants whose right half is half transparent.
Rgba QuadrantsHalfAlpha(int x, int y, int width, int height) {
  Rgba p = Quadrants(x, y, width, height);
  if (x >= width / 2) p.a = 136;
  return p;
}

// A 4 x 2 sprite sheet: cells numbered row by row from the top-left, each in its own colour.
Rgba SheetCell(int x, int y, int width, int height) {
  static const Rgba colours[8] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                                  {255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255},
                                  {255, 255, 255, 255}, {0, 0, 0, 255}};
  int column = x * 4 / width, row = y * 2 / height;
  return colours[row * 4 + column];
}

// The tilemap's demo sheet: 4 x 2 sprites like SheetCell, each coloured in its top half and black
// in its bottom half, so a tile drawn upside down shows at once.
Rgba TileSheetCell(int x, int y, int width, int height) {
  int cellHeight = height / 2;
  if (y % cellHeight >= cellHeight / 2) return {0, 0, 0, 255};
  return SheetCell(x, y, width, height);
}

// A launcher-menu button: a light frame around a coloured face.
Rgba ButtonFace(int x, int y, int width, int height, Rgba face) {
  bool frame = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
  return frame ? Rgba{230, 230, 230, 255} : face;
}
Rgba EditorButton(int x, int y, int width, int height) {
  return ButtonFace(x, y, width, height, {60, 90, 160, 255});
}
Rgba LevelButton(int x, int y, int width, int height) {
  return ButtonFace(x, y, width, height, {60, 140, 70, 255});
}

// Editor gizmo handles: a red x arrow along the bottom, a green y arrow up the left and a blue
// centre box (translate); a ring (rotate); square arrow ends (scale). Transparent elsewhere.
Rgba HandlePixel(int x, int y, int width, int height, int kind) {
  const float u = (x + 0.5f) / width, v = 1.0f - (y + 0.5f) / height;  // v up
  if (kind == 1) {
    const float du = u - 0.5f, dv = v - 0.5f, r = du * du + dv * dv;
    return r > 0.16f && r < 0.2025f ? Rgba{240, 200, 40, 255} : Rgba{0, 0, 0, 0};
  }
  const bool xArm = v > 0.47f && v < 0.53f && u > 0.5f;
  const bool yArm = u > 0.47f && u < 0.53f && v > 0.5f;
  const bool end = kind == 2 && ((u > 0.9f && v > 0.44f && v < 0.56f) || (v > 0.9f && u > 0.44f && u < 0.56f));
  if (xArm || (end && u > 0.9f)) return {230, 40, 40, 255};
  if (yArm || (end && v > 0.9f)) return {40, 200, 40, 255};
  if (u > 0.42f && u < 0.58f && v > 0.42f && v < 0.58f) return {40, 80, 230, 200};
  return {0, 0, 0, 0};
}
Rgba TransformHandle(int x, int y, int w, int h) { return HandlePixel(x, y, w, h, 0); }
Rgba RotateHandle(int x, int y, int w, int h) { return HandlePixel(x, y, w, h, 1); }
Rgba ScaleHandle(int x, int y, int w, int h) { return HandlePixel(x, y, w, h, 2); }

// File browser thumbnails: a page with a coloured band per file kind.
Rgba Page(int x, int y, int width, int height, Rgba band) {
  if (x < 8 || x >= width - 8) return {0, 0, 0, 0};
  if (y > height / 3 && y < height / 2) return band;
  return {235, 235, 235, 255};
}
Rgba TxtThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {120, 120, 120, 255}); }
Rgba ScnThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {60, 140, 70, 255}); }
Rgba ShaThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {150, 60, 160, 255}); }
Rgba MtlThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {200, 120, 40, 255}); }
Rgba PfbThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {60, 90, 160, 255}); }
Rgba OggThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {200, 60, 60, 255}); }
Rgba CppThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {40, 40, 40, 255}); }
Rgba UnknownThumb(int x, int y, int w, int h) { return Page(x, y, w, h, {235, 235, 235, 255}); }

struct Output {
  const char* path;  // below "Resource Files"
  int width, height;
  PixelFunction pixel;
  Format format;
};

const Output outputs[] = {
    {"Textures/default_texture.dds", 64, 64, White, Format::DXT1},
    {"Textures/blank.dds", 16, 16, White, Format::DXT5},
    {"Textures/menuTextures/editorButton.dds", 256, 128, EditorButton, Format::DXT1},
    {"Textures/menuTextures/levelButton.dds", 256, 128, LevelButton, Format::DXT1},
    {"Textures/Test/quadrants_dxt1.dds", 64, 32, Quadrants, Format::DXT1},
    {"Textures/Test/quadrants_dxt3.dds", 32, 32, QuadrantsHalfAlpha, Format::DXT3},
    {"Textures/Test/quadrants_dxt5.dds", 256, 128, QuadrantsHalfAlpha, Format::DXT5},
    {"Textures/Test/sheet_4x2.dds", 128, 64, SheetCell, Format::DXT1},
    {"Textures/Tiles/tilesheet_4x2.dds", 128, 64, TileSheetCell, Format::DXT1},
    {"EditorTextures/TransformHandle.dds", 64, 64, TransformHandle, Format::DXT5},
    {"EditorTextures/RotateHandle.dds", 64, 64, RotateHandle, Format::DXT5},
    {"EditorTextures/ScaleHandle.dds", 64, 64, ScaleHandle, Format::DXT5},
    {"EditorTextures/txtThumbnail.dds", 64, 64, TxtThumb, Format::DXT5},
    {"EditorTextures/scnThumbnail.dds", 64, 64, ScnThumb, Format::DXT5},
    {"EditorTextures/shaThumbnail.dds", 64, 64, ShaThumb, Format::DXT5},
    {"EditorTextures/mtlThumbnail.dds", 64, 64, MtlThumb, Format::DXT5},
    {"EditorTextures/pfbThumbnail.dds", 64, 64, PfbThumb, Format::DXT5},
    {"EditorTextures/oggThumbnail.dds", 64, 64, OggThumb, Format::DXT5},
    {"EditorTextures/cppThumbnail.dds", 64, 64, CppThumb, Format::DXT5},
    {"EditorTextures/unknownThumbnail.dds", 64, 64, UnknownThumb, Format::DXT5},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: texturegen <Resource Files folder>\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  for (const Output& output : outputs) {
    Image image = Draw(output.width, output.height, output.pixel);
    if (!dds::Write(root / output.path, dds::Encode(image, output.format, dds::Levels::FullChain))) {
      std::fprintf(stderr, "texturegen: cannot write %s\n", (root / output.path).string().c_str());
      return 1;
    }
  }
  return 0;
}
