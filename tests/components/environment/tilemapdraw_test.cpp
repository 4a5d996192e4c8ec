#include "components/environment/tilemapdraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/environment/tilemapmanager.h"
#include "graphics/camera.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "support/gltestcontext.h"

namespace {

const char* kSheetPath = "Resource Files\\Textures\\Tiles\\tilesheet_4x2.dds";

// A map of columns x rows cells of the given size at the origin, every cell holding `sprite`.
void FillMap(int columns, int rows, float cell, int sprite) {
  TileBlock block;
  block.tilesX = columns;
  block.tilesY = rows;
  block.colliderSize = {cell, cell};
  block.spriteSize = {cell, cell};
  block.spritesX = 4;
  block.spritesY = 2;
  block.passable.assign(8, true);
  block.indices.assign(static_cast<size_t>(columns) * rows, sprite);
  TilemapManager::Apply(block);
}

void SetSprite(int column, int row, int sprite) {
  TileGrid[row][column].spriteIndex = sprite;
  Tile::UpdateGeometry(TileGrid[row][column], 4, 2, column, row, TilemapManager::offset);
}

// The camera looking at world point (x, y) at zoom 1; the tilemap takes its cells from it.
void LookAt(float x, float y) {
  Camera::Reset();
  Camera::SetPosition(-x, -y, 0.0f);
  Camera::Update();
  TilemapManager::UpdateVisibleRange();
}

// Frees this context's tile buffers and forgets its shader and sheet before the context goes,
// so a later start-up in the same process makes its own (declare it after the context).
struct TileDrawCleanup {
  ~TileDrawCleanup() {
    TilemapManager::FreeBuffers();
    TilemapManager::shader = nullptr;
    TilemapManager::spritesheet = nullptr;
  }
};

// Each context starts without the start-up buffers of an earlier one.
void FreshBuffers() {
  TilemapManager::tileVertexArray = 0;
  TilemapManager::tileVertexBuffer = 0;
  TilemapManager::tileIndexBuffer = 0;
  ASSERT_TRUE(TilemapManager::CreateBuffers());
}

}  // namespace

TEST(TilemapDraw, VisibleTilesSplitIntoBufferSizedBatches) {
  FillMap(200, 60, 8.0f, 3);
  TilemapManager::visibleColumns[0] = 0;
  TilemapManager::visibleColumns[1] = 200;
  TilemapManager::visibleRows[0] = 0;
  TilemapManager::visibleRows[1] = 60;
  SetSprite(5, 5, 0);  // empty cells take no room
  TilemapManager::TileBatchCursor cursor;
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  std::vector<size_t> batchTiles;
  while (TilemapManager::BuildTileBatch(cursor, vertices, indices)) {
    batchTiles.push_back(indices.size() / 6);
    EXPECT_EQ(vertices.size(), batchTiles.back() * 16);
    EXPECT_EQ(indices[0], 0u);  // each batch counts its vertices afresh
    EXPECT_EQ(indices.back(), batchTiles.back() * 4 - 1);
  }
  EXPECT_EQ(batchTiles, (std::vector<size_t>{9375, 2624}));
}

TEST(TilemapDraw, TilesDrawUprightAtTheirCells) {
  GLTestContext gl;
  REQUIRE_GL(gl);
  TileDrawCleanup cleanup;
  FreshBuffers();
  Shader shader("Resource Files\\Shaders\\simpleshader.sha");
  Texture sheet(kSheetPath);
  ASSERT_TRUE(sheet.IsLoaded());
  FillMap(30, 20, 64.0f, 0);
  TilemapManager::shader = &shader;
  TilemapManager::spritesheet = &sheet;
  SetSprite(3, 2, 1);   // green over black
  SetSprite(10, 5, 6);  // white over black, sheet row 2
  SetSprite(0, 0, 2);   // blue over black
  LookAt(640.0f, 360.0f);
  gl.Clear(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(TilemapManager::Draw(), 1);

  struct Probe {
    int x, y;
    uint8_t r, g, b;
  } probes[] = {
      {3 * 64 + 32, 2 * 64 + 48, 0, 255, 0},      // top half of (3, 2)
      {3 * 64 + 32, 2 * 64 + 16, 0, 0, 0},        // bottom half
      {10 * 64 + 32, 5 * 64 + 48, 255, 255, 255}, // top half of (10, 5)
      {10 * 64 + 32, 5 * 64 + 16, 0, 0, 0},
      {32, 48, 0, 0, 255},
      {4 * 64 + 32, 2 * 64 + 32, 128, 128, 128},  // an empty cell shows the background
  };
  for (const Probe& probe : probes) {
    const GLTestContext::Pixel p = gl.Read(probe.x, probe.y);
    EXPECT_TRUE(Near(p.r, probe.r, 8) && Near(p.g, probe.g, 8) && Near(p.b, probe.b, 8))
        << "at " << probe.x << ", " << probe.y << ": " << int(p.r) << " " << int(p.g) << " "
        << int(p.b);
  }

  // Looking one cell further right moves every tile one cell left on screen.
  LookAt(704.0f, 360.0f);
  gl.Clear(0.5f, 0.5f, 0.5f);
  TilemapManager::Draw();
  const GLTestContext::Pixel moved = gl.Read(2 * 64 + 32, 2 * 64 + 48);
  EXPECT_TRUE(Near(moved.g, 255, 8) && Near(moved.r, 0, 8));
}

TEST(TilemapDraw, MoreTilesThanOneBufferAllDraw) {
  GLTestContext gl;
  REQUIRE_GL(gl);
  TileDrawCleanup cleanup;
  FreshBuffers();
  Shader shader("Resource Files\\Shaders\\simpleshader.sha");
  Texture sheet(kSheetPath);
  FillMap(160, 90, 8.0f, 1);  // 14400 tiles fill the view
  TilemapManager::shader = &shader;
  TilemapManager::spritesheet = &sheet;
  LookAt(640.0f, 360.0f);
  gl.Clear(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(TilemapManager::Draw(), 2);
  // The first batch ends inside row 58; the rows above come from the second batch.
  for (int y : {6, 300, 700}) {
    const GLTestContext::Pixel p = gl.Read(1276, y);
    EXPECT_TRUE(Near(p.g, 255, 8) && Near(p.b, 0, 8)) << "row at y " << y;
  }
}
