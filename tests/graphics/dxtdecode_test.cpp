#include "graphics/dxtdecode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A w x h image, alpha 255 where `opaque` says so, 0 elsewhere; rows top first.
OpaqueTexels Image(int w, int h, const std::function<bool(int x, int y)>& opaque) {
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = opaque(x, y) ? 255 : 0;
  return FindOpaqueTexels(rgba, w, h);
}

// The cells row by row, '#' opaque and '.' not.
std::string Shown(const OpaqueCells& cells) {
  std::string text;
  for (int y = 0; y < cells.high; ++y) {
    for (int x = 0; x < cells.wide; ++x) text += cells.IsOpaque(x, y) ? '#' : '.';
    text += '/';
  }
  return text;
}

}  // namespace

// A cell is opaque only when filtering anywhere in it reads opaque texels: its own, and the ring
// one texel outside it, across the image's edges too (it repeats).
TEST(OpaqueCells, ACellIsOpaqueWithTheTexelBesideItOnEachSide) {
  struct Case {
    const char* what;
    int w, h;
    std::function<bool(int, int)> opaque;
    const char* expected;
  } cases[] = {
      {"all opaque", 96, 64, [](int, int) { return true; }, "###/###/"},
      {"a clear texel inside the middle cell", 96, 64, [](int x, int y) { return x != 40 || y != 10; },
       "#.#/###/"},
      {"a clear texel just left of the middle cell", 96, 64,
       [](int x, int y) { return x != 31 || y != 5; }, "..#/###/"},
      {"a clear texel on the last column: the first cells read it across the edge", 96, 64,
       [](int x, int y) { return x != 95 || y != 40; }, "###/.#./"},
      {"a clear texel on the top row: the bottom cells read it across the edge", 64, 64,
       [](int x, int y) { return x != 10 || y != 0; }, ".#/.#/"},
      {"a partial last cell (40 texels wide)", 40, 32, [](int x, int) { return x != 36; }, "#./"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(FindOpaqueCells(Image(c.w, c.h, c.opaque))), c.expected) << c.what;
  EXPECT_FALSE(FindOpaqueCells(Image(64, 64, [](int, int) { return false; })).Any()) << "none opaque";
  EXPECT_FALSE(FindOpaqueCells(OpaqueTexels{}).Any()) << "no record";
}
