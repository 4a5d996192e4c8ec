#include <gtest/gtest.h>

#include "components/environment/tilemapmanager.h"
#include "graphics/camera.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "support/renderscene.h"

// Textures are stored top row first and the sprite shader turns v around. Sprites (whole
// textures and animator cells) and glyphs have their own tests; this one draws tiles with the
// corner texture coordinates the tilemap computes, through the same shader.
TEST_F(RenderScene, TilesStandUprightAndPickTheirSheetCell) {
  TilemapManager::colliderSize = {200, 200};
  TilemapManager::spriteSize = {200, 200};
  struct Case {
    const char* sheet;
    int spritesX, spritesY, sprite;
    int column;
  } cases[] = {
      {"Resource Files\\Textures\\Test\\quadrants_dxt1.dds", 1, 1, 0, 0},
      {"Resource Files\\Textures\\Test\\sheet_4x2.dds", 4, 2, 5, 2},
      {"Resource Files\\Textures\\Test\\sheet_4x2.dds", 4, 2, 2, 4},
  };
  gl.Clear(0, 0, 0);
  Camera::Update();
  for (const Case& c : cases) {
    TilemapManager::spriteUVExtent = {1.0f / c.spritesX - 0.002f, 1.0f / c.spritesY - 0.002f};
    Tile tile;
    tile.spriteIndex = c.sprite;
    Tile::UpdateGeometry(tile, c.spritesX, c.spritesY, c.column, 0, {-600, -100});
    Graphics::StartMesh();
    for (int k = 0; k < 4; ++k)
      Graphics::AddVertex(tile.corners[k].x, tile.corners[k].y, tile.cornerUVs[k].x,
                          tile.cornerUVs[k].y);
    Mesh quad;
    quad.Draw(RenderManager::defaultShader, RenderManager::GetTexture(c.sheet), mat4{},
              {1, 1, 1, 1}, {0, 0});
  }
  glFinish();
  // The quadrant sheet as one tile centred at (-500, 0): red top left, blue bottom left.
  EXPECT_TRUE(PixelIs(WorldPixel(-550, 50), 255, 0, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(-450, 50), 0, 255, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(-550, -50), 0, 0, 255));
  EXPECT_TRUE(PixelIs(WorldPixel(-450, -50), 255, 255, 255));
  // Sprite 5 of the 4 x 2 sheet: second row, second column (cyan); sprite 2: first row (blue).
  EXPECT_TRUE(PixelIs(WorldPixel(-100, 0), 0, 255, 255));
  EXPECT_TRUE(PixelIs(WorldPixel(300, 0), 0, 0, 255));
}
