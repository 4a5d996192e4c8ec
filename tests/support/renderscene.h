#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "system/mathutils.h"
#include "support/gltestcontext.h"

class GameObject;
class Renderer;
class Texture;

// A GL context of 1280 x 720 (one world unit per pixel at zoom 1), the engine's shaders, default
// texture and material loaded, the camera reset, and objects that are deleted afterwards.
class RenderScene : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An object with a Renderer drawing the given texture (the default one when none) tinted.
  GameObject* AddQuad(const char* name, int layer, vec2 position, vec2 scale, vec4 colour,
                      Texture* texture = nullptr, float rotation = 0.0f);
  // Clears to black, runs the camera update and draws every layer.
  void DrawFrame();
  // The framebuffer pixel where a world point lands with the camera unrolled at zoom 1.
  GLTestContext::Pixel WorldPixel(float x, float y) const;

  GLTestContext gl{1280, 720};
  std::vector<GameObject*> objects;
};

// Colour bytes within a tolerance.
::testing::AssertionResult PixelIs(GLTestContext::Pixel p, int r, int g, int b, int tolerance = 8);
