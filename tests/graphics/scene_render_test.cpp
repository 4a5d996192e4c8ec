/*
 * Draws small scenes into a framebuffer and reads single pixels back to check layer order,
 * culling, camera, textures, sheet cells and skipped renderers. Quads are added first, then a
 * frame is drawn, then colours are compared at chosen world or screen positions. Tests that need
 * another background or their own culling rectangle clear and render by hand in place of
 * DrawFrame. The view is 1280 x 720 with its centre at pixel (640, 360), and at zoom 1 a world
 * unit is one pixel.
 */
#include <gtest/gtest.h>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "platform/random.h"
#include "support/renderscene.h"

namespace {
const vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};
}

TEST_F(RenderScene, LayersDrawInAscendingOrderWhereTheCameraPutsThem) {
  // Attached 3, 1, 2; drawn 1 (big red), 2 (green), 3 (small blue): each shows over the last.
  AddQuad("blue", 3, {100, 50}, {50, 50}, kBlue);
  AddQuad("red", 1, {100, 50}, {200, 200}, kRed);
  AddQuad("green", 2, {100, 50}, {100, 100}, kGreen);
  DrawFrame();
  // Half sizes are 25, 50 and 100 around (100, 50). The centre is blue, 35 to the right is past
  // blue but inside green, 80 up is past green but inside red, and 102 to the right is past them
  // all.
  EXPECT_TRUE(PixelIs(WorldPixel(100, 50), 0, 0, 255));
  EXPECT_TRUE(PixelIs(WorldPixel(135, 50), 0, 255, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(100, 130), 255, 0, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(100 + 102, 50), 0, 0, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(-300, -200), 0, 0, 0));

  // Moving the camera to look at (100, 50) puts the quads at the screen centre.
  Camera::SetPosition(-100, -50, 5);
  DrawFrame();
  // The camera position is the negative of the point looked at, so (-100, -50) brings the blue
  // quad to the middle.
  EXPECT_TRUE(PixelIs(gl.Read(640, 360), 0, 0, 255));
}

TEST_F(RenderScene, CullingDropsAQuadJustOutsideAndKeepsOneTouchingTheEdge) {
  // Half of 100 is 50, so this quad's left edge is at 200 and the next one's at 200.5; both are
  // well inside the real rectangle and differ only for the shrunk one below.
  GameObject* touching = AddQuad("touching", 0, {250, 100}, {100, 100}, kWhite);
  GameObject* outside = AddQuad("outside", 0, {250.5f, -100}, {100, 100}, kWhite);
  Camera::Update();
  // The real rectangle: 1.3 views around the centre.
  EXPECT_TRUE(touching->renderer->IsInView());
  // Half the view is 640, times 1.3 is 832. A 10-unit quad centred at 837 has its left edge
  // exactly there and still counts as in view; 0.01 farther out it does not.
  GameObject* edge = AddQuad("edge", 0, {832 + 5, 0}, {10, 10}, kWhite);
  GameObject* beyond = AddQuad("beyond", 0, {832 + 5.01f, 0}, {10, 10}, kWhite);
  EXPECT_TRUE(edge->renderer->IsInView());
  EXPECT_FALSE(beyond->renderer->IsInView());

  // A rotated quad is tested by the box around all four corners: at 45 degrees a 10-unit quad
  // reaches 7.07 units from its centre.
  GameObject* rotated = AddQuad("rotated", 0, {832 + 7, 0}, {10, 10}, kWhite, nullptr, 45.0f);
  // 839 - 7.07 = 831.93 lies inside 832. Without the rotation the edge would be at 834 and the
  // quad would be dropped.
  EXPECT_TRUE(rotated->renderer->IsInView());
  rotated->transform.SetPosition(832 + 7.2f, 0);
  rotated->transform.UpdateWorldMatrix();
  // 839.2 - 7.07 = 832.13, just outside.
  EXPECT_FALSE(rotated->renderer->IsInView());

  // Shrink the rectangle so the difference shows on screen.
  Camera::Update();
  // Set after the camera update, so that the update cannot replace it, and followed by a direct
  // call of Render.
  Camera::cullHalfSize = {200, 200};
  gl.Clear(0, 0, 0);
  RenderManager::Render();
  EXPECT_TRUE(PixelIs(WorldPixel(250, 100), 255, 255, 255));
  // The culled quad would cover x from 200.5 to 300.5, so white here would mean it was drawn.
  EXPECT_TRUE(PixelIs(WorldPixel(260, -100), 0, 0, 0));
  (void)outside;
}

TEST_F(RenderScene, ZoomRollAndShakeMoveThePicture) {
  AddQuad("marker", 0, {100, 0}, {20, 20}, kGreen);
  Camera::zoom = 2.0f;
  DrawFrame();
  // Zoom 2 puts the marker's centre 200 pixels from the middle; it covers 180 to 220, so its place
  // at zoom 1 must be black.
  EXPECT_TRUE(PixelIs(gl.Read(640 + 200, 360), 0, 255, 0));
  EXPECT_TRUE(PixelIs(gl.Read(640 + 100, 360), 0, 0, 0));
  EXPECT_TRUE(PixelIs(gl.Read(640 + 200 + 22, 360), 0, 0, 0));  // 20 units are 40 pixels

  Camera::zoom = 1.0f;
  Camera::roll = 3.1415927f / 2.0f;  // the view turns: a point right of centre shows above it
  DrawFrame();
  // In gl.Read y grows upwards, so 100 above the centre is 360 + 100.
  EXPECT_TRUE(PixelIs(gl.Read(640, 360 + 100), 0, 255, 0));
  EXPECT_TRUE(PixelIs(gl.Read(640 + 100, 360), 0, 0, 0));

  Camera::roll = 0.0f;
  // A fixed seed gives the same shake offset on each run.
  Platform::SeedRandom(7);
  Camera::Shake(60.0f, 1.0f, Timed);
  DrawFrame();
  // With no sideways offset the checks below would pass without a shake, so the test stops here.
  ASSERT_NE(Camera::pixelPosition.x, 0);
  int x = 640 + 100 + Camera::pixelPosition.x, y = 360 + Camera::pixelPosition.y;
  EXPECT_TRUE(PixelIs(gl.Read(x, y), 0, 255, 0));
  // The marker reaches 10 pixels to each side, so a small shift still covers its old centre: moved
  // by 5 it spans 95 to 115. Only beyond 12 is that pixel surely free.
  if (std::abs(Camera::pixelPosition.x) > 12)
    EXPECT_TRUE(PixelIs(gl.Read(640 + 100, 360), 0, 0, 0));
}

TEST_F(RenderScene, TexturesShowUprightWithTheirColoursAndAlpha) {
  struct Case {
    const char* path;
    float x;
    bool halfAlpha;
  } cases[] = {
      {"Resource Files\\Textures\\Test\\quadrants_dxt1.dds", -400, false},
      {"Resource Files\\Textures\\Test\\quadrants_dxt3.dds", 0, true},
      {"Resource Files\\Textures\\Test\\quadrants_dxt5.dds", 400, true},
  };
  for (const Case& c : cases) {
    Texture* texture = RenderManager::GetTexture(c.path);
    ASSERT_NE(texture, nullptr) << c.path;
    AddQuad(c.path, 0, {c.x, 0}, {200, 200}, kWhite, texture);
  }
  DrawFrame();
  for (const Case& c : cases) {
    // Blended over black, a colour is scaled by alpha / 255, so full green at alpha 136 reads 136,
    // and white reads 136 in each channel. The left quadrants are opaque in all three files.
    int alpha = c.halfAlpha ? 136 : 255;
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(PixelIs(WorldPixel(c.x - 50, 50), 255, 0, 0));           // top left
    EXPECT_TRUE(PixelIs(WorldPixel(c.x + 50, 50), 0, alpha, 0));         // top right
    EXPECT_TRUE(PixelIs(WorldPixel(c.x - 50, -50), 0, 0, 255));          // bottom left
    EXPECT_TRUE(PixelIs(WorldPixel(c.x + 50, -50), alpha, alpha, alpha));  // bottom right
  }
}

TEST_F(RenderScene, SpriteSheetCellsFollowTheAnimatorsUVOffsets) {
  // A 4 x 2 sheet: cells numbered row by row from the top-left; frame f has the UV offset
  // ((f mod 4) / 4, (f div 4 + 1) / 2) on a mesh of extent (0.25, 0.5).
  Material* cell = RenderManager::CreateMaterial("Resource Files\\Materials\\SheetCell.mtl",
                                                 RenderManager::GetMesh({0.25f, 0.5f}),
                                                 "Resource Files\\Shaders\\simpleshader.sha");
  Texture* sheet = RenderManager::GetTexture("Resource Files\\Textures\\Test\\sheet_4x2.dds");
  ASSERT_NE(sheet, nullptr);
  const int expected[8][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255}, {255, 255, 0},
                              {255, 0, 255}, {0, 255, 255}, {255, 255, 255}, {0, 0, 0}};
  for (int f = 0; f < 8; ++f) {
    GameObject* object = AddQuad("frame", 0, {-560.0f + f * 150.0f, 0}, {100, 100}, kWhite, sheet);
    // Replaces the material AddQuad gave it, as the mesh must span one cell and not the whole
    // sheet.
    object->renderer->material_ = cell;
    // Frame 5 gives 5 % 4 = 1, so u = 0.25, and 5 / 4 + 1 = 2, so v = 1.0: second column of the
    // second row, cyan in the table above.
    object->renderer->uvOffset_ = {float(f % 4) * 0.25f, float(f / 4 + 1) * 0.5f};
  }
  // Grey, because the last cell is black: on a black background it would pass even if nothing were
  // drawn.
  gl.Clear(0.5f, 0.5f, 0.5f);
  Camera::Update();
  RenderManager::Render();
  for (int f = 0; f < 8; ++f) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(PixelIs(WorldPixel(-560.0f + f * 150.0f, 0), expected[f][0], expected[f][1],
                        expected[f][2]));
  }
}

TEST_F(RenderScene, RenderersWithoutMaterialTextureOrVisibilityAreSkippedAndWarnOnce) {
  // What must stay unseen is red and the one control quad is green, so a wrongly drawn object
  // shows against the black background.
  GameObject* noMaterial = AddQuad("no material", 0, {-200, 0}, {50, 50}, kRed);
  noMaterial->renderer->material_ = nullptr;
  GameObject* hidden = AddQuad("hidden", 0, {0, 0}, {50, 50}, kRed);
  hidden->renderer->visible_ = false;
  GameObject* noTexture = AddQuad("no texture", 0, {100, 0}, {50, 50}, kRed);
  noTexture->renderer->texture_ = nullptr;
  // Made with no mesh and a shader path that does not load; the material object still exists, so
  // the renderer has a material but nothing to draw with.
  Material* broken = RenderManager::CreateMaterial("Resource Files\\Materials\\Broken.mtl", nullptr,
                                                   "Resource Files\\Shaders\\none_such.sha");
  GameObject* brokenMaterial = AddQuad("broken material", 0, {-100, 0}, {50, 50}, kRed);
  brokenMaterial->renderer->material_ = broken;
  GameObject* fine = AddQuad("fine", 0, {200, 0}, {50, 50}, kGreen);
  GameObject* inactive = AddQuad("inactive", 0, {300, 0}, {50, 50}, kRed);
  inactive->SetActive(false, true);

  testing::internal::CaptureStdout();
  DrawFrame();
  // The second frame is what tests "once": a warning given per frame would now stand in the output
  // twice.
  DrawFrame();
  std::string output = testing::internal::GetCapturedStdout();
  for (float x : {-200.0f, -100.0f, 0.0f, 100.0f, 300.0f})
    EXPECT_TRUE(PixelIs(WorldPixel(x, 0), 0, 0, 0)) << x;
  EXPECT_TRUE(PixelIs(WorldPixel(200, 0), 0, 255, 0));
  const std::string warning = "Renderer of no material has no material";
  ASSERT_NE(output.find(warning), std::string::npos) << output;
  // The first and the last occurrence are at the same position only if the text occurs exactly
  // once.
  EXPECT_EQ(output.find(warning), output.rfind(warning));
  EXPECT_NE(output.find("Material Resource Files\\Materials\\Broken.mtl has no usable"),
            std::string::npos);
  (void)fine;
}
