// Where the view may go: the least zoom a level and its backdrops allow, and the view's centre
// kept inside the level box.
#include <gtest/gtest.h>

#include "graphics/camera.h"
#include "system/shell/levelbounds.h"

namespace {

LevelBox Box(float left, float bottom, float right, float top) { return LevelBox{{left, bottom}, {right, top}, true}; }

TEST(LevelBounds, TheLeastZoomShowsNoMoreThanTheLevelAndItsBackdrops) {
  struct Case {
    const char* what;
    LevelBox box;
    vec2 cover;
    float zoom;
  };
  // The expected zooms come from a view of 1280 x 720 at zoom 1, where the largest ratio wins. The
  // second box is 5120 x 1128 and asks for 0.25 and 0.64, its backdrops for 0.753 and 0.75, so
  // 1280 / 1700 is expected. A cover of zero sets no limit.
  const Case cases[] = {
      {"a wide level without backdrops: any zoom the camera has", Box(0, 0, 12800, 7200), {0, 0}, 0.1f},
      {"backdrops 1700 x 960 in a wide level", Box(-640, -480, 4480, 648), {1700, 960}, 1280.0f / 1700.0f},
      {"a level lower than its backdrops: its height", Box(0, 0, 6000, 600), {1700, 960}, 720.0f / 600.0f},
      {"a narrow level: its width", Box(0, 0, 1000, 4000), {1700, 960}, 1.28f},
      {"a level narrower than the greatest zoom's view: that zoom", Box(0, 0, 100, 4000), {0, 0}, Camera::kMaxZoom},
      {"an empty box", Box(0, 0, 0, 0), {1700, 960}, Camera::kMaxZoom},
  };
  for (const Case& c : cases) EXPECT_NEAR(LevelBounds::LeastZoom(c.box, c.cover), c.zoom, 1e-4f) << c.what;
}

TEST(LevelBounds, TheViewCentreStaysInsideTheBoxAndIsCentredWhereTheViewIsWider) {
  struct Case {
    const char* what;
    vec2 centre, view, kept;
  };
  const LevelBox box = Box(0, 0, 4000, 1000);
  // Half of a 1280 x 720 view is 640 x 360, so the centre may run from 640 to 3360 across and from
  // 360 to 640 upwards. A view that is too large differs by axis: 5000 wide is centred at 2000,
  // but 1400 high gives 700, half the view, not the box's middle of 500.
  const Case cases[] = {
      {"inside: where it is", {2000, 500}, {1280, 720}, {2000, 500}},
      {"past the left wall", {100, 500}, {1280, 720}, {640, 500}},
      {"past the right wall and the top", {3900, 900}, {1280, 720}, {3360, 640}},
      {"below the bottom", {2000, -300}, {1280, 720}, {2000, 360}},
      {"a view wider than the level: centred", {300, 500}, {5000, 720}, {2000, 500}},
      {"a view higher than the level: its bottom row at the bottom", {2000, 900}, {1280, 1400}, {2000, 700}},
  };
  for (const Case& c : cases) {
    const vec2 kept = LevelBounds::ClampViewCentre(box, c.centre, c.view.x, c.view.y);
    EXPECT_FLOAT_EQ(kept.x, c.kept.x) << c.what;
    EXPECT_FLOAT_EQ(kept.y, c.kept.y) << c.what;
  }
}

}  // namespace
