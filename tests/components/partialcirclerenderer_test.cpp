#include <gtest/gtest.h>

#include <sstream>

#include "components/partialcirclerenderer.h"
#include "graphics/camera.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"
#include "system/debugconsole.h"

TEST(PartialCircleFan, TrianglesStartAtTheTopAndFillCounterClockwise) {
  PartialCircleRenderer circle;  // no GL context: the lists are built, nothing is uploaded
  circle.detailLevel_ = 3;
  circle.maxUVs_ = {0.5f, 1.0f};
  circle.RebuildMesh();
  EXPECT_EQ(circle.indices_, (std::vector<uint32_t>{3, 0, 1, 3, 1, 2, 3, 2, 0}));
  ASSERT_EQ(circle.vertices_.size(), 16u);
  EXPECT_NEAR(circle.vertices_[0], 0.0f, 1e-6f);   // top rim vertex
  EXPECT_NEAR(circle.vertices_[1], 0.5f, 1e-6f);
  EXPECT_NEAR(circle.vertices_[2], 0.25f, 1e-6f);  // its texture coordinate
  EXPECT_NEAR(circle.vertices_[3], 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(circle.vertices_[14], 0.25f);    // the centre
  EXPECT_FLOAT_EQ(circle.vertices_[15], 0.5f);
  EXPECT_LT(circle.vertices_[4], 0.0f);            // vertex 1 lies left: counter-clockwise

  circle.detailLevel_ = 20;
  circle.RebuildMesh();
  struct Case {
    float fill;
    uint32_t triangles;
  } cases[] = {{0.0f, 0}, {0.5f, 10}, {0.99f, 19}, {1.0f, 20}, {3.0f, 20}, {-1.0f, 0}};
  for (const Case& c : cases) {
    circle.amountFilled_ = c.fill;
    EXPECT_EQ(circle.DrawnIndexCount(), c.triangles * 3) << c.fill;
  }

  circle.detailLevel_ = 0;  // from scene text: only the centre remains
  circle.RebuildMesh();
  EXPECT_TRUE(circle.indices_.empty());
}

// A detail level too small for a circle is kept as stored, so the file is written back the same,
// but the designer is told it draws nothing.
TEST(PartialCircleFan, ADetailLevelTooSmallForACircleIsReported) {
  for (const char* detail : {"0", "-4", "2"}) {
    PartialCircleRenderer circle;
    std::istringstream in(std::string("0.500000 0.250000\n") + detail + "\nNone\n");
    const size_t before = debugConsoleLog.size();
    circle.Deserialize(in);
    EXPECT_EQ(circle.detailLevel_, std::stoi(detail));
    ASSERT_GT(debugConsoleLog.size(), before) << detail;
    EXPECT_NE(debugConsoleLog.back().find("draws no circle"), std::string::npos) << detail;
  }
}

TEST_F(RenderScene, PartialCircleDrawsItsFillAndCopiesOwnTheirGLObjects) {
  GameObject* gauge = new GameObject("gauge", {0, 0}, 0, {200, 200});
  objects.push_back(gauge);
  PartialCircleRenderer* circle = gauge->AddComponent<PartialCircleRenderer>();
  circle->Reset();
  circle->amountFilled_ = 0.5f;
  circle->colour_ = {0, 1, 0, 1};
  gauge->transform.UpdateWorldMatrix();
  DrawFrame();
  EXPECT_TRUE(PixelIs(WorldPixel(-50, 0), 0, 255, 0));  // the left half
  EXPECT_TRUE(PixelIs(WorldPixel(50, 0), 0, 0, 0));

  // A copy has GL objects of its own and still draws after its source is gone.
  PartialCircleRenderer* copy = static_cast<PartialCircleRenderer*>(circle->Clone());
  EXPECT_NE(copy->vao_, circle->vao_);
  EXPECT_NE(copy->vbo_, circle->vbo_);
  EXPECT_NE(copy->ibo_, circle->ibo_);
  EXPECT_EQ(copy->indices_, circle->indices_);
  uint32_t vao = circle->vao_, vbo = circle->vbo_, ibo = circle->ibo_;
  gauge->components.erase(gauge->components.begin());
  delete circle;
  EXPECT_FALSE(glIsVertexArray(vao));
  EXPECT_FALSE(glIsBuffer(vbo));
  EXPECT_FALSE(glIsBuffer(ibo));
  copy->amountFilled_ = 1.0f;
  gl.Clear(0, 0, 0);
  Camera::Update();
  copy->Render();
  EXPECT_TRUE(PixelIs(WorldPixel(50, 0), 0, 255, 0));
  delete copy;
}

TEST_F(RenderScene, PartialCircleSavesShapeAndTexture) {
  GameObject* gauge = new GameObject("gauge");
  objects.push_back(gauge);
  PartialCircleRenderer* circle = gauge->AddComponent<PartialCircleRenderer>();
  circle->Reset();
  circle->detailLevel_ = 12;
  circle->maxUVs_ = {0.5f, 0.25f};
  std::string saved = circle->Serialize();
  EXPECT_EQ(saved,
            "class PartialCircleRenderer\n0.500000 0.250000\n12\n"
            "Resource Files\\Textures\\default_texture.dds\n");
  PartialCircleRenderer loaded;
  std::istringstream in(saved.substr(saved.find('\n') + 1));
  EXPECT_TRUE(loaded.Deserialize(in));
  EXPECT_EQ(loaded.detailLevel_, 12);
  EXPECT_EQ(loaded.texture_, RenderManager::defaultTexture);
  EXPECT_EQ(loaded.indices_.size(), 36u);
}
