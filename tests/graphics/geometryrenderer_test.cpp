#include <gtest/gtest.h>

#include "graphics/camera.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/rendermanager.h"
#include "support/renderscene.h"

namespace {

const vec4 kRed{1, 0, 0, 1};

// Pools and batches without shaders: Render then only forgets what was added (no GL).
class GeometryLogic : public testing::Test {
 protected:
  void SetUp() override {
    GeometryCircles.assign(kGeometryPoolSize, GeometryCircle{});
    GeometryCones.assign(kGeometryPoolSize, GeometryCone{});
    GeometryPolygons.clear();
    GeometryRenderer::circleShader = GeometryRenderer::polygonShader = nullptr;
    GeometryRenderer::drawGridPreference = false;
    Camera::SetPosition(0, 0, 5);
  }
};

}  // namespace

TEST_F(GeometryLogic, BatchesByExactColourAndAddsClosedOutlines) {
  GeometryRenderer::AddRect(kRed, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  GeometryRenderer::AddRect(kRed, {5, 5}, {6, 5}, {6, 6}, {5, 6});
  GeometryRenderer::AddLine(1, {1, 0, 0, 0.999f}, {0, 0}, {3, 4});
  ASSERT_EQ(GeometryPolygons.size(), 2u);
  EXPECT_EQ(GeometryPolygons[0].points.size(), 20u);  // two rects of five pairs each
  EXPECT_EQ(GeometryPolygons[1].points.size(), 4u);   // a segment there and back

  GeometryPolygon outline;
  outline.AddLinePairs({{0, 0}, {1, 0}, {1, 1}});
  std::vector<vec2> expected{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}};
  ASSERT_EQ(outline.points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(outline.points[i] == expected[i]) << i;

  // An empty list has no first point: nothing is added and no batch appears.
  GeometryRenderer::AddPolygon(2, {0, 1, 0, 1}, {});
  EXPECT_EQ(GeometryPolygons.size(), 2u);

  GeometryRenderer::Render();
  for (const GeometryPolygon& batch : GeometryPolygons) {
    EXPECT_FALSE(batch.active);
    EXPECT_TRUE(batch.points.empty());
  }
}

TEST_F(GeometryLogic, PoolsDropShapesBeyond1024AndRenderFreesThem) {
  for (int i = 0; i < kGeometryPoolSize; ++i)
    EXPECT_TRUE(GeometryRenderer::AddCircle({float(i), 0}, 16, 1, kRed));
  EXPECT_FALSE(GeometryRenderer::AddCircle({0, 0}, 16, 1, kRed));
  EXPECT_TRUE(GeometryRenderer::AddCone({0, 0}, 32, 1, kRed, 1.0f, 0.5f));
  GeometryRenderer::Render();
  for (const GeometryCircle& circle : GeometryCircles) EXPECT_FALSE(circle.used);
  EXPECT_FALSE(GeometryCones[0].used);
}

TEST_F(GeometryLogic, GridNeedsThePreferenceOrForceAndCellsOfAtLeastOne) {
  GeometryRenderer::DrawGrid(kRed, -250, -100, 100, 100, 500, 200, true, false);
  EXPECT_TRUE(GeometryPolygons.empty());  // preference off, not forced
  for (float cell : {0.0f, -5.0f, 0.5f}) {
    GeometryRenderer::DrawGrid(kRed, -250, -100, cell, 100, 500, 200, true, true);
    GeometryRenderer::DrawGrid(kRed, -250, -100, 100, cell, 500, 200, false, true);
  }
  EXPECT_TRUE(GeometryPolygons.empty());

  // Anchored at the screen centre: the left edge -250 starts the lines at -200 (whole-number
  // division), the rows at -100.
  GeometryRenderer::DrawGrid(kRed, -250, -100, 100, 100, 500, 200, true, true);
  ASSERT_EQ(GeometryPolygons.size(), 1u);
  const std::vector<vec2>& points = GeometryPolygons[0].points;
  ASSERT_EQ(points.size(), size_t(6 + 3) * 2);
  EXPECT_FLOAT_EQ(points[0].x, -200.0f);
  EXPECT_FLOAT_EQ(points[0].y, -100.0f);
  EXPECT_FLOAT_EQ(points[1].y, 100.0f);
  EXPECT_FLOAT_EQ(points[12].y, -100.0f);  // first row line
  EXPECT_FLOAT_EQ(points[12].x, -250.0f);
  EXPECT_FLOAT_EQ(points[13].x, 250.0f);
}

TEST_F(RenderScene, DebugRectanglesCirclesAndTheGridAppear) {
  ASSERT_TRUE(GeometryRenderer::Initialize());
  GeometryPolygons.clear();
  GeometryRenderer::AddRect(kRed, {-450, -50}, {-350, -50}, {-350, 50}, {-450, 50});
  GeometryRenderer::AddCircle({350, 0}, 64, 75, {0, 1, 0, 1});  // off the grid lines
  GeometryRenderer::DrawGrid({0, 0, 1, 1}, -640, -360, 100, 100, 1280, 720, true, true);
  Camera::Update();
  gl.Clear(0, 0, 0);
  GeometryRenderer::Render();
  glFinish();

  auto lit = [&](int x, int y, int channel) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        GLTestContext::Pixel p = WorldPixel(float(x + dx), float(y + dy));
        int value = channel == 0 ? p.r : channel == 1 ? p.g : p.b;
        if (value > 128) return true;
      }
    return false;
  };
  EXPECT_TRUE(lit(-430, 50, 0));    // top edge of the rectangle
  EXPECT_TRUE(lit(-450, 20, 0));    // left edge
  EXPECT_FALSE(lit(-420, 30, 0));   // inside
  EXPECT_TRUE(lit(275, 20, 1) || lit(275, 0, 1));  // circle, left of its centre
  EXPECT_TRUE(lit(350, 75, 1));     // top
  EXPECT_FALSE(lit(350, 30, 1));    // inside
  EXPECT_TRUE(lit(-100, 250, 2));   // grid line at x = -100
  EXPECT_TRUE(lit(-250, 200, 2));   // grid line at y = 200
  EXPECT_FALSE(lit(-150, 250, 2));  // between lines

  // Everything was forgotten: the next frame is empty.
  gl.Clear(0, 0, 0);
  GeometryRenderer::Render();
  EXPECT_FALSE(lit(-430, 50, 0));
  EXPECT_FALSE(lit(350, 75, 1));
  GeometryRenderer::Unload();
}
