#include "components/environment/tileopacity.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An 8 x 8 sheet, alpha 255 where `opaque` says so, 0 elsewhere; rows top first.
OpaqueTexels Sheet(const std::function<bool(int x, int y)>& opaque) {
  std::vector<uint8_t> rgba(8 * 8 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) rgba[size_t(y * 8 + x) * 4 + 3] = opaque(x, y) ? 255 : 0;
  return FindOpaqueTexels(rgba, 8, 8);
}

}  // namespace

TEST(TileOpacity, TheOpaqueBandEndsHalfATexelInsideWhatFilteringReads) {
  // The quad shows the whole sheet, its bottom edge at the sheet's last row (the shader samples
  // (u, -v)); the sheet repeats, so each edge also reads the texels across the opposite one.
  const vec2 wholeSheet[4] = {{0.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  struct Case {
    const char* what;
    std::function<bool(int, int)> opaque;
    OpaqueRect expected;
  } cases[] = {
      {"all opaque", [](int, int) { return true; }, {0.0f, 0.0f, 1.0f, 1.0f}},
      // Rows 2 to 7 of 8; the bottom edge reads row 0 across the wrap.
      {"top two rows clear", [](int, int y) { return y >= 2; }, {0.0f, 0.0625f, 1.0f, 0.6875f}},
      {"right column clear", [](int x, int) { return x != 7; }, {0.0625f, 0.0f, 0.8125f, 1.0f}},
      // The longer band of rows (3 and up, with row 7 across the wrap) beats the columns' tie.
      {"one clear texel in the middle", [](int x, int y) { return x != 4 || y != 4; },
       {0.0f, 0.5625f, 1.0f, 1.0f}},
      {"nothing opaque", [](int, int) { return false; }, {}},
  };
  for (const Case& c : cases) {
    const OpaqueRect rect = FindOpaqueRect(Sheet(c.opaque), wholeSheet);
    EXPECT_FLOAT_EQ(rect.x0, c.expected.x0) << c.what;
    EXPECT_FLOAT_EQ(rect.y0, c.expected.y0) << c.what;
    EXPECT_FLOAT_EQ(rect.x1, c.expected.x1) << c.what;
    EXPECT_FLOAT_EQ(rect.y1, c.expected.y1) << c.what;
  }
  EXPECT_TRUE(FindOpaqueRect(OpaqueTexels{}, wholeSheet).Empty()) << "no record, nothing hidden";
}
