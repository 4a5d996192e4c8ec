// What the layer walk hides under the tilemap's opaque tiles is never seen: a frame drawn with
// the hiding equals one drawn without it, byte for byte, wherever the view crosses ground and sky.
#include "graphics/occlusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/environment/tileblock.h"
#include "components/environment/tilemapdraw.h"
#include "components/environment/tilemapmanager.h"
#include "components/environment/tilemaprenderer.h"
#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"

namespace {

// The shipped forest sheet (8 x 4 sprites, grass edges over transparency, opaque earth) in the
// shipped cell and sprite sizes, with a hill, a floating ledge and two rows of earth.
TileBlock ForestGround() {
  TileBlock block;
  block.tilesX = 30;
  block.tilesY = 8;
  block.colliderSize = {64.0f, 64.0f};
  block.spriteSize = {68.0f, 68.0f};
  block.spritesX = 8;
  block.spritesY = 4;
  block.passable.assign(32, false);
  block.spritesheetPath = "Resource Files\\Textures\\World\\tiles_forest.dds";
  block.offset = {-960.0f, -480.0f};
  block.indices.assign(size_t(block.tilesX) * size_t(block.tilesY), 0);
  for (int column = 0; column < block.tilesX; ++column) {
    block.At(column, 0) = column % 11 == 1 ? 15 : 9;
    block.At(column, 1) = column >= 12 && column < 16 ? 9 : 2;
  }
  for (int column = 12; column < 16; ++column) block.At(column, 2) = 2;
  block.At(11, 2) = 1;
  block.At(16, 2) = 3;
  block.At(20, 5) = 1;
  block.At(21, 5) = 2;
  block.At(22, 5) = 3;
  return block;
}

class Occlusion_ : public RenderScene {
 protected:
  void SetUp() override {
    RenderScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // This context's own buffers (an earlier context's names mean nothing here).
    TilemapManager::tileVertexArray = 0;
    TilemapManager::tileVertexBuffer = 0;
    TilemapManager::tileIndexBuffer = 0;
    ASSERT_TRUE(TilemapManager::CreateBuffers());
    TilemapManager::Apply(ForestGround());
    ASSERT_NE(TilemapManager::spritesheet, nullptr);
  }
  void TearDown() override {
    Occlusion::enabled = true;
    Camera::zoom = 1.0f;
    Camera::roll = 0.0f;
    TilemapManager::FreeBuffers();
    TilemapManager::Apply(TileBlock{});
    TilemapManager::shader = nullptr;
    TilemapManager::spritesheet = nullptr;
    RenderScene::TearDown();
  }

  // Backdrops under the tiles (the shipped far one and plain quads), a sprite in the tiles' own
  // layer before them and one after, and one in front; then the tilemap's object in layer 5.
  GameObject* Build() {
    Texture* far =
        RenderManager::GetTexture("Resource Files\\Textures\\Backgrounds\\forest_far.dds");
    EXPECT_NE(far, nullptr);
    AddQuad("far", 0, {0.0f, 0.0f}, {1700.0f, 960.0f}, {1, 1, 1, 1}, far);
    AddQuad("mid", 2, {-100.0f, -150.0f}, {900.0f, 500.0f}, {0.2f, 0.6f, 0.3f, 0.7f});
    AddQuad("behind", 5, {150.0f, -300.0f}, {300.0f, 200.0f}, {0.9f, 0.1f, 0.1f, 1.0f});
    GameObject* tilemap = new GameObject("Tilemap");
    tilemap->layerID = tilemap->registeredLayerID = 5;
    tilemap->AddComponent<TilemapRenderer>();
    objects.push_back(tilemap);
    AddQuad("after", 5, {-200.0f, -330.0f}, {120.0f, 120.0f}, {0.1f, 0.2f, 0.9f, 1.0f});
    AddQuad("front", 7, {300.0f, -340.0f}, {80.0f, 160.0f}, {0.9f, 0.9f, 0.2f, 1.0f});
    return tilemap;
  }

  // The shipped forest backdrops, far to near in layers 1 to 3 as the levels have them, with a
  // sprite before the near one in its layer and one after it, and one between it and the tiles.
  struct Backdrops {
    GameObject* layers[3];
  };
  Backdrops BuildWithBackdrops() {
    Backdrops backdrops{};
    const char* files[3] = {"forest_far", "forest_mid", "forest_near"};
    for (int k = 0; k < 3; ++k) {
      Texture* texture = RenderManager::GetTexture(
          std::string("Resource Files\\Textures\\Backgrounds\\") + files[k] + ".dds");
      EXPECT_NE(texture, nullptr);
      if (k == 2)
        AddQuad("under the near", 3, {-250.0f, -200.0f}, {160.0f, 400.0f}, {0.9f, 0.4f, 0.1f, 1.0f});
      backdrops.layers[k] = AddQuad(files[k], k + 1, {0.0f, 0.0f}, {1700.0f, 960.0f}, {1, 1, 1, 1}, texture);
    }
    AddQuad("over the near", 3, {250.0f, -250.0f}, {90.0f, 300.0f}, {0.2f, 0.9f, 0.9f, 1.0f});
    AddQuad("before the tiles", 4, {0.0f, -300.0f}, {500.0f, 60.0f}, {0.6f, 0.2f, 0.8f, 1.0f});
    GameObject* tilemap = new GameObject("Tilemap");
    tilemap->layerID = tilemap->registeredLayerID = 5;
    tilemap->AddComponent<TilemapRenderer>();
    objects.push_back(tilemap);
    return backdrops;
  }

  void Look(float x, float y, float zoom, float roll) {
    Camera::Reset();
    Camera::zoom = zoom;
    Camera::roll = roll;
    Camera::SetPosition(-x, -y, 0.0f);
    Camera::Update();
    TilemapManager::UpdateVisibleRange();
  }

  std::vector<uint8_t> Frame(bool hiding) {
    Occlusion::enabled = hiding;
    gl.Clear(0.0f, 0.0f, 0.0f);
    glClear(GL_DEPTH_BUFFER_BIT);  // what a frame hides, not what an earlier one left
    RenderManager::Render();
    glFinish();
    std::vector<uint8_t> pixels(size_t(1280) * 720 * 4);
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  // The share of the framebuffer the last frame's hiding covered (occluder depth written).
  double HiddenShare() {
    std::vector<float> depth(size_t(1280) * 720, 1.0f);
    glReadPixels(0, 0, 1280, 720, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    size_t hidden = 0;
    for (float value : depth) hidden += value < 1.0f ? 1 : 0;
    return double(hidden) / double(depth.size());
  }
};

size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

}  // namespace

TEST_F(Occlusion_, AFrameWithTheGroundsHidingEqualsOneWithout) {
  Build();
  struct View {
    float x, y, zoom, roll;
  } views[] = {
      {-20.0f, -100.0f, 1.0f, 0.0f},      // ground, hill and ledge at one pixel a unit
      {13.37f, -171.6f, 1.37f, 0.0f},     // fractional position and scale
      {-300.2f, -60.0f, 0.61f, 0.0f},     // zoomed out: a tile's texel under a pixel
      {40.0f, -120.0f, 1.0f, 0.05f},      // rolled: the cut follows the tiles
  };
  for (const View& view : views) {
    Look(view.x, view.y, view.zoom, view.roll);
    Frame(true);  // the sheet's first use records its opaque texels
    const std::vector<uint8_t> hidden = Frame(true);
    const double share = HiddenShare();
    const std::vector<uint8_t> whole = Frame(false);
    EXPECT_EQ(Differing(hidden, whole), 0u)
        << "view at " << view.x << ", " << view.y << " zoom " << view.zoom;
    EXPECT_GT(share, 0.05) << "the earth in view hides the backdrops under it";
  }
}

TEST_F(Occlusion_, NothingIsHiddenUnderATilemapTheWalkDoesNotDraw) {
  GameObject* tilemap = Build();
  Look(-20.0f, -100.0f, 1.0f, 0.0f);
  Frame(true);
  struct Case {
    const char* what;
    bool objectActive, rendererEnabled;
  } cases[] = {{"object inactive", false, true}, {"renderer disabled", true, false}};
  for (const Case& c : cases) {
    tilemap->isActive = c.objectActive;
    tilemap->renderer->enabled = c.rendererEnabled;
    const std::vector<uint8_t> hidden = Frame(true);
    EXPECT_EQ(Differing(hidden, Frame(false)), 0u) << c.what;
  }
}

TEST_F(Occlusion_, LaterBackdropsHideTheEarlierWithTheSamePicture) {
  const Backdrops backdrops = BuildWithBackdrops();
  struct View {
    const char* what;
    float x, y, zoom, roll;
    vec2 scroll;       // the backdrops' UV offset (the near one scrolls three times as far)
    float nearAlpha;   // a fading near backdrop hides nothing
    double leastHidden;
  } views[] = {
      {"sky, no tiles in view", 0.0f, 500.0f, 1.0f, 0.0f, {0.0f, 0.0f}, 1.0f, 0.1},
      {"scrolled by a fraction of a texel", 13.37f, 460.4f, 1.0f, 0.0f, {0.1234f, 0.03f}, 1.0f, 0.1},
      {"scrolled past the texture's width", -40.0f, 520.0f, 1.0f, 0.0f, {-1.618f, -0.05f}, 1.0f, 0.1},
      {"zoomed and rolled over the ground", 40.0f, -60.0f, 0.83f, 0.04f, {0.42f, 0.0f}, 1.0f, 0.1},
      {"near backdrop fading", 0.0f, 500.0f, 1.0f, 0.0f, {0.2f, 0.0f}, 0.98f, 0.0},
  };
  for (const View& view : views) {
    Look(view.x, view.y, view.zoom, view.roll);
    for (int k = 0; k < 3; ++k) {
      GameObject* backdrop = backdrops.layers[k];
      backdrop->transform.SetPosition(view.x, view.y);
      backdrop->transform.UpdateWorldMatrix();
      const float speed = k == 0 ? 0.5f : k == 1 ? 1.5f : 3.0f;
      backdrop->renderer->uvOffset_ = {view.scroll.x * speed, view.scroll.y};
      backdrop->renderer->colour_.w = k == 2 ? view.nearAlpha : 1.0f;
    }
    // The first frame uploads the textures and records their opaque texels, the second finds
    // the layers that may hide, the third hides.
    Frame(true);
    Frame(true);
    const std::vector<uint8_t> hidden = Frame(true);
    const double share = HiddenShare();
    EXPECT_EQ(Differing(hidden, Frame(false)), 0u) << view.what;
    EXPECT_GE(share, view.leastHidden) << view.what;
  }
}

// A cut-scene picture over a backdrop whose texture an earlier scene already uploaded, drawn
// small there: the picture still hides the backdrop under it.
TEST_F(Occlusion_, APictureHidesABackdropFirstUploadedWhileDrawnSmall) {
  Texture* black = RenderManager::GetTexture("Resource Files\\Textures\\UI\\black.dds");
  Texture* picture = RenderManager::GetTexture("Resource Files\\Textures\\Cutscenes\\gate1.dds");
  ASSERT_NE(black, nullptr);
  ASSERT_NE(picture, nullptr);
  GameObject* backdrop = AddQuad("backdrop", 0, {0.0f, 0.0f}, {40.0f, 40.0f}, {1, 1, 1, 1}, black);
  AddQuad("picture", 30, {0.0f, 60.0f}, {900.0f, 420.0f}, {1, 1, 1, 1}, picture);
  Look(0.0f, 0.0f, 1.0f, 0.0f);
  Frame(true);
  ASSERT_TRUE(black->IsResident());
  backdrop->transform.SetScale(1400.0f, 800.0f);
  backdrop->transform.UpdateWorldMatrix();
  Frame(true);
  Frame(true);
  const std::vector<uint8_t> hidden = Frame(true);
  const double share = HiddenShare();
  EXPECT_EQ(Differing(hidden, Frame(false)), 0u);
  EXPECT_GT(share, 0.3) << "the picture covers 41% of the view";
}
