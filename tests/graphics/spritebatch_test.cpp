// Sprites drawn through the batch give the same pixels, in the same order, as sprites drawn one
// by one; anything that is not a plain sprite ends the batch where it stands.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/renderlayer.h"
#include "graphics/shader.h"
#include "graphics/rendermanager.h"
#include "graphics/spritebatch.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/gltestcontext.h"
#include "support/renderscene.h"
#include "support/teststate.h"
#include "system/debugconsole.h"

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

// A shader batches because its file says "#batch sprite", not because its text matches the
// shipped sprite shader: an edited sprite shader still batches, an unmarked copy does not, and a
// marked one the batch cannot take is said and drawn one by one.
TEST(SpriteBatchShader, BatchesTheShadersMarkedForItWhateverTheirLayout) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  const std::string vertex =
      "#shader vertex\n#version 330 core\nlayout(location = 0) in vec2 a_Position;\n"
      "layout(location = 1) in vec2 a_TexCoord;\nuniform mat4 u_MVP;\nuniform float u_Offset;\n"
      "uniform float v_Offset;\nout vec2 v_TexCoord;\nvoid main()\n{\n"
      "    gl_Position = u_MVP * vec4(a_Position, 0.0, 1.0);\n"
      "    v_TexCoord = vec2(a_TexCoord.x + u_Offset, v_Offset - a_TexCoord.y);\n}\n";
  const std::string edited =  // the same stage, commented and laid out otherwise
      "#shader vertex\n#version 330 core\n// quads in world units\nlayout(location = 0) in vec2 a_Position;\n"
      "layout(location = 1) in vec2 a_TexCoord;\nuniform mat4 u_MVP;\nuniform float u_Offset, v_Offset;\n"
      "out vec2 v_TexCoord;\nvoid main() {\n  gl_Position = u_MVP * vec4(a_Position, 0.0, 1.0);\n"
      "  v_TexCoord = vec2(u_Offset + a_TexCoord.x, v_Offset - a_TexCoord.y);\n}\n";
  const std::string fragment =
      "#shader fragment\n#version 330 core\nin vec2 v_TexCoord;\nuniform sampler2D u_Texture;\n"
      "uniform vec4 u_Color;\nout vec4 o_Color;\nvoid main() { o_Color = texture(u_Texture, v_TexCoord) * u_Color; }\n";
  const std::string greyFragment =  // an edited fragment part, its colour declared with other spacing
      "#shader fragment\n#version 330 core\nin vec2 v_TexCoord;\nuniform sampler2D u_Texture;\n"
      "uniform  vec4   u_Color ;\nout vec4 o_Color;\nvoid main() {\n"
      "  vec4 c = texture(u_Texture, v_TexCoord) * u_Color;\n  o_Color = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.a);\n}\n";
  const std::string plainFragment =
      "#shader fragment\n#version 330 core\nout vec4 o_Color;\nvoid main() { o_Color = vec4(1.0); }\n";
  struct Case {
    const char* name;
    std::string text;
    bool batched;
    bool said;  // a debug console line names the file
  } cases[] = {
      {"marked.sha", "#batch sprite\n" + vertex + fragment, true, false},
      {"edited.sha", "// edited\n#batch sprite\n" + edited + greyFragment, true, false},
      {"unmarked.sha", vertex + fragment, false, false},
      {"nocolour.sha", "#batch sprite\n" + vertex + plainFragment, false, true},
  };
  for (const Case& c : cases) {
    const std::string path = WriteTestFile(c.name, c.text.data(), c.text.size());
    ASSERT_FALSE(path.empty());
    debugConsoleLog.clear();
    testing::internal::CaptureStdout();  // (a failure said here would be captured too)
    bool usable = false, batched = false, batchedAgain = false;
    {
      Shader shader(path);
      usable = shader.IsUsable();
      batched = SpriteBatch::CanBatch(&shader);
      batchedAgain = SpriteBatch::CanBatch(&shader);
      SpriteBatch::Release();  // the next shader may take this one's address
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(usable) << c.name;
    EXPECT_EQ(batched, c.batched) << c.name;
    EXPECT_EQ(batchedAgain, c.batched) << c.name;
    bool said = false;
    for (const std::string& line : debugConsoleLog) said = said || line.find(path) != std::string::npos;
    EXPECT_EQ(said, c.said) << c.name;
  }
  debugConsoleLog.clear();

  // The shipped sprite shader batches as before.
  Shader shipped("Resource Files\\Shaders\\simpleshader.sha");
  EXPECT_TRUE(SpriteBatch::CanBatch(&shipped));
  SpriteBatch::Release();
}
