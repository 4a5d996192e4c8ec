#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "components/environment/tilemapdraw.h"
#include "components/renderer.h"
#include "components/environment/tilemapmanager.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "platform/files.h"
#include "support/cacheguard.h"
#include "support/gltestcontext.h"

namespace {

const char* kDemoScene = "Resource Files\\Scenes\\TilemapDemo.scn";

// The demo scene's own tilemap block, with the file's line ends made plain.
std::string DemoBlock() {
  std::string text;
  EXPECT_TRUE(Platform::ReadFile(kDemoScene, text));
  std::string plain;
  for (char c : text)
    if (c != '\r') plain += c;
  const size_t start = plain.find("$5(Tilemap)");
  const size_t end = plain.find("~5(Tilemap)\n");
  return plain.substr(start, end + 12 - start);
}

class TilemapScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A context first: the block's sheet is loaded while the scene is read.
    gl = std::make_unique<GLTestContext>();
    caches = std::make_unique<CacheGuard>();
    scene = ImportScene(kDemoScene);
    ASSERT_NE(scene, nullptr);
  }
  void TearDown() override {
    delete scene;
    caches.reset();  // the sheet goes with the context, and the tilemap forgets it
    // This context's tile buffers and the shader the draw test lent go with it.
    TilemapManager::FreeBuffers();
    TilemapManager::shader = nullptr;
    TilemapManager::spritesheet = nullptr;
    TilemapManager::editSpritesheet = nullptr;
    RenderManager::DestroyLayers();  // the imported scene's layers
    gl.reset();
  }
  std::unique_ptr<GLTestContext> gl;
  std::unique_ptr<CacheGuard> caches;
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(TilemapScene, DemoBlockLoadsAndSavesBackByteForByte) {
  EXPECT_EQ(TilemapManager::tilesX, 30);
  EXPECT_EQ(TilemapManager::tilesY, 14);
  EXPECT_EQ(TileGrid[5][7].spriteIndex, 2);
  EXPECT_TRUE(TilemapManager::IsSolid(15, 3));
  EXPECT_FALSE(TilemapManager::IsSolid(20, 8));  // sprite 6 is passable
  std::string written;
  TilemapManager::Write(written);
  EXPECT_EQ(written, DemoBlock());
}

TEST_F(TilemapScene, DemoDrawsItsTilesUprightWhereTheCameraLooks) {
  REQUIRE_GL(*gl);
  TilemapManager::tileVertexArray = 0;
  ASSERT_TRUE(TilemapManager::CreateBuffers());
  // Fresh GL objects for this context; the block named the same sheet.
  EXPECT_EQ(TilemapManager::spritesheetPath, "Resource Files\\Textures\\Tiles\\tilesheet_4x2.dds");
  Shader shader("Resource Files\\Shaders\\simpleshader.sha");
  Texture sheet(TilemapManager::spritesheetPath);
  TilemapManager::shader = &shader;
  TilemapManager::spritesheet = &sheet;

  Camera::Reset();
  scene->root->Init();  // the scene's CameraObject places the camera on (640, 360)
  Camera::Update();
  TilemapManager::UpdateVisibleRange();
  EXPECT_EQ(TilemapManager::visibleColumns[1], 21);
  GameObject* tilemap = GameObject::Find("Tilemap");
  ASSERT_NE(tilemap, nullptr);
  ASSERT_NE(tilemap->renderer, nullptr);
  gl->Clear(0.5f, 0.5f, 0.5f);
  tilemap->renderer->Render();

  // World (x, y) is window pixel (x, y) for this camera.
  struct Probe {
    int column, row;
    bool top;
    uint8_t r, g, b;
  } probes[] = {
      {7, 5, true, 0, 0, 255},  {7, 5, false, 0, 0, 0},       // blue platform over black
      {15, 3, true, 255, 255, 0}, {2, 3, true, 255, 0, 255},  // yellow pillar, magenta block
      {4, 1, true, 0, 255, 0},  {4, 0, true, 0, 255, 255},    // green ground on cyan
      {10, 10, true, 128, 128, 128},                          // an empty cell
  };
  for (const Probe& probe : probes) {
    const int x = probe.column * 64 + 32, y = probe.row * 64 + (probe.top ? 48 : 16);
    const GLTestContext::Pixel p = gl->Read(x, y);
    EXPECT_TRUE(Near(p.r, probe.r, 8) && Near(p.g, probe.g, 8) && Near(p.b, probe.b, 8))
        << "cell " << probe.column << ", " << probe.row << ": " << int(p.r) << " " << int(p.g)
        << " " << int(p.b);
  }
  TilemapManager::shader = nullptr;
  TilemapManager::spritesheet = nullptr;
}
