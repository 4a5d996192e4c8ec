/*
 * Gives rendering tests a small scene to draw and read back. SetUp loads the default resources and
 * puts the camera at rest, AddQuad builds objects and records them in a shared list, DrawFrame
 * renders them, and WorldPixel reads the result for PixelIs to judge. TearDown uses that list to
 * delete what the test added.
 */
#include "support/renderscene.h"

#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"

void RenderScene::SetUp() {
  if (!gl.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
  ASSERT_TRUE(RenderManager::Load({}, {}, {}, "Resource Files\\Shaders\\simpleshader.sha",
                                  "Resource Files\\Textures\\default_texture.dds",
                                  "Resource Files\\Materials\\Default.mtl"));
  ASSERT_NE(RenderManager::defaultMaterial, nullptr);
  ASSERT_NE(RenderManager::defaultTexture, nullptr);
  Camera::roll = 0.0f;
  Camera::StopShake();
  Camera::shakeOffset = {0.0f, 0.0f};
  Camera::Reset();
  Camera::Update();
}

void RenderScene::TearDown() {
  // Newest first, and before the layers and default resources go.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) GameObject::DeleteTree(*it);
  objects.clear();
  RenderManager::DestroyLayers();
  RenderManager::Unload();
}

GameObject* RenderScene::AddQuad(const char* name, int layer, vec2 position, vec2 scale,
                                 vec4 colour, Texture* texture, float rotation) {
  GameObject* object = new GameObject(name, position, rotation, scale);
  object->layerID = object->registeredLayerID = layer;
  Renderer* renderer = object->AddComponent<Renderer>();
  renderer->colour_ = colour;
  if (texture) renderer->texture_ = texture;
  object->transform.UpdateWorldMatrix();
  objects.push_back(object);
  return object;
}

void RenderScene::DrawFrame() {
  Camera::Update();
  gl.Clear(0.0f, 0.0f, 0.0f);
  RenderManager::Render();
  // Waits until the GL has finished drawing.
  glFinish();
}

GLTestContext::Pixel RenderScene::WorldPixel(float x, float y) const {
  // World (0, 0) is the centre of the 1280 x 720 picture, so (-100, 20) reads pixel (540, 380).
  return gl.Read(int(x + 640.0f), int(y + 360.0f));
}

::testing::AssertionResult PixelIs(GLTestContext::Pixel p, int r, int g, int b, int tolerance) {
  if (Near(p.r, uint8_t(r), tolerance) && Near(p.g, uint8_t(g), tolerance) &&
      Near(p.b, uint8_t(b), tolerance))
    return ::testing::AssertionSuccess();
  // The casts print the channels as numbers; a bare uint8_t would stream as a character.
  return ::testing::AssertionFailure() << "pixel (" << int(p.r) << ", " << int(p.g) << ", "
                                       << int(p.b) << ") is not (" << r << ", " << g << ", " << b
                                       << ")";
}
