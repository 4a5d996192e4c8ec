// Sprites drawn through the batch give the same pixels, in the same order, as sprites drawn one
// by one; anything that is not a plain sprite ends the batch where it stands.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/spritebatch.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"

namespace {

const vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Draws like a Renderer but is not one of the batch's plain sprites.
class OwnRenderer : public Renderer {};

std::vector<uint8_t> ReadFramebuffer() {
  std::vector<uint8_t> pixels(size_t(1280) * 720 * 4);
  glFinish();
  glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace

TEST_F(RenderScene, AnUnbatchedRendererBetweenSpritesOfOneLayerDrawsBetweenThem) {
  // One layer, in this order: big red sprite, green unbatched quad, small blue sprite (same
  // material and texture as the red one). Each must show over the one before it.
  AddQuad("red", 4, {0, 0}, {200, 200}, kRed);
  GameObject* green = new GameObject("green", vec2{0, 0}, 0.0f, vec2{100, 100});
  green->layerID = green->registeredLayerID = 4;
  green->AddComponent<OwnRenderer>()->colour_ = kGreen;
  green->transform.UpdateWorldMatrix();
  objects.push_back(green);
  AddQuad("blue", 4, {0, 0}, {50, 50}, kBlue);

  DrawFrame();
  EXPECT_TRUE(PixelIs(WorldPixel(0, 0), 0, 0, 255));
  EXPECT_TRUE(PixelIs(WorldPixel(37, 0), 0, 255, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(75, 0), 255, 0, 0));

  // With the green one disabled the two sprites are one draw.
  green->renderer->enabled = false;
  const int64_t before = SpriteBatch::DrawCalls();
  DrawFrame();
  EXPECT_EQ(SpriteBatch::DrawCalls() - before, 1);
  EXPECT_TRUE(PixelIs(WorldPixel(37, 0), 255, 0, 0));
}

TEST_F(RenderScene, BatchedSpritesMatchSpritesDrawnOneByOneToTheByte) {
  // Rotated, mirrored, fractional and translucent sprites of two materials and two textures in
  // three layers, overlapping: the batch splits where material or texture change.
  Material* cell = RenderManager::CreateMaterial("Resource Files\\Materials\\SheetCell.mtl",
                                                 RenderManager::GetMesh({0.25f, 0.5f}),
                                                 "Resource Files\\Shaders\\simpleshader.sha");
  Texture* sheet = RenderManager::GetTexture("Resource Files\\Textures\\Test\\sheet_4x2.dds");
  ASSERT_NE(sheet, nullptr);
  std::mt19937 random(11);
  auto range = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  for (int i = 0; i < 300; ++i) {
    vec2 position{range(-600.0f, 600.0f), range(-340.0f, 340.0f)};
    vec2 scale{range(-120.0f, 120.0f), range(5.0f, 120.0f)};
    vec4 colour{range(0.0f, 1.0f), range(0.0f, 1.0f),
                range(0.0f, 1.0f), range(0.2f, 1.0f)};
    const bool onSheet = i % 7 < 3;
    GameObject* object = AddQuad("sprite", i % 3, position, scale, colour, onSheet ? sheet : nullptr,
                                 i % 4 == 0 ? range(0.0f, 360.0f) : 0.0f);
    if (onSheet && i % 2 == 0) {
      object->renderer->material_ = cell;
      object->renderer->uvOffset_ = {float(i % 4) * 0.25f, float(i / 4 % 2 + 1) * 0.5f};
    }
  }
  DrawFrame();
  const std::vector<uint8_t> batched = ReadFramebuffer();

  gl.Clear(0.0f, 0.0f, 0.0f);
  for (const RenderLayer& layer : RenderLayers)
    for (GameObject* object : layer.objects) object->renderer->Render();
  const std::vector<uint8_t> oneByOne = ReadFramebuffer();

  size_t differing = 0;
  for (size_t i = 0; i < batched.size(); ++i) differing += batched[i] != oneByOne[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
}
