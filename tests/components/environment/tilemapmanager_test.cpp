/*
 * Exercises the tilemap's life from loading text, through geometry, camera culling and resizing,
 * to writing it back. The map lives in static TilemapManager members and the global TileGrid and
 * TileSprites, so state outlives a test and each test begins by loading a map of its own. Resizing
 * takes two steps: the edit fields hold the wanted counts, and Resize applies them to the live
 * grid and rebuilds what depends on them.
 */
#include "components/environment/tilemapmanager.h"

#include <gtest/gtest.h>

#include "system/debugconsole.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Loads a map of `columns` x `rows` cells of 64 x 64 from row strings (top first).
void LoadMap(int columns, int rows, int sheetX, int sheetY, const std::vector<std::string>& rowText,
             vec2 offset = {}) {
  // Load takes no cell sizes, so they are set first; otherwise the 64 x 72 sprites of another test
  // would carry over.
  TilemapManager::colliderSize = {64.0f, 64.0f};
  TilemapManager::spriteSize = {64.0f, 64.0f};
  std::string text;
  for (const std::string& row : rowText) text += row + "\n";
  std::istringstream stream(text);
  TilemapManager::Load(columns, rows, sheetX, sheetY, "None", offset, stream);
}

// Row 0 is the bottom row, which is the last string given to LoadMap.
std::vector<int> Row(int row) {
  std::vector<int> indices;
  for (const Tile& tile : TileGrid[row]) indices.push_back(tile.spriteIndex);
  return indices;
}

}  // namespace

TEST(TilemapManager, TileGeometryFollowsSpriteAndCell) {
  LoadMap(4, 2, 4, 2, {"0 0 0 0 ", "0 5 0 0 "}, {-100.0f, 20.0f});
  // Changed after loading, so the tile keeps its old corners until UpdateGeometry runs.
  TilemapManager::spriteSize = {64.0f, 72.0f};
  Tile& tile = TileGrid[0][1];
  Tile::UpdateGeometry(tile, 4, 2, 1, 0, TilemapManager::offset);
  // Sprite 5 of a 4 x 2 sheet: sheet column 1 of the lower sheet row.
  EXPECT_FLOAT_EQ(tile.cornerUVs[0].x, 0.251f);
  // 5 / 4 = 1 puts the sprite in the second sheet row, whose bottom edge is v = -1. Each edge is
  // drawn in by 0.001, so the opposite corner lies one sprite size less 0.002 away.
  EXPECT_FLOAT_EQ(tile.cornerUVs[0].y, 0.001f - 1.0f);
  EXPECT_FLOAT_EQ(tile.cornerUVs[2].x, 0.251f + 0.25f - 0.002f);
  EXPECT_FLOAT_EQ(tile.cornerUVs[2].y, 0.001f - 1.0f + 0.5f - 0.002f);
  EXPECT_FLOAT_EQ(tile.uvOrigin.y, 1.0f - 0.001f);
  // Cell centre (-100 + 64 + 32, 20 + 32); the sprite is 64 x 72 around it, the box the cell.
  EXPECT_FLOAT_EQ(tile.corners[0].x, -36.0f);
  // The centre is y = 52: half a sprite (36) gives 16 to 88, half a cell (32) gives 20 to 84.
  EXPECT_FLOAT_EQ(tile.corners[0].y, 16.0f);
  EXPECT_FLOAT_EQ(tile.corners[2].x, 28.0f);
  EXPECT_FLOAT_EQ(tile.corners[2].y, 88.0f);
  EXPECT_FLOAT_EQ(tile.colliderMin.y, 20.0f);
  EXPECT_FLOAT_EQ(tile.colliderMax.y, 84.0f);
  EXPECT_FLOAT_EQ(tile.model.m[3][0], -4.0f);
  EXPECT_FLOAT_EQ(tile.model.m[1][1], 72.0f);
}

TEST(TilemapManager, VisibleRangeIsTheCameraView) {
  std::string emptyRow;
  for (int column = 0; column < 100; ++column) emptyRow += "0 ";
  LoadMap(100, 50, 1, 1, std::vector<std::string>(50, emptyRow));
  // The camera position is negated, so this view covers x 0 to 1280 and y 0 to 720. The second
  // value is an exclusive end: 1280 / 64 + 1 = 21 columns, and 11.25 rounded down + 1 = 12 rows.
  TilemapManager::ComputeVisibleRange(-640, -360, 1.0f);
  EXPECT_EQ(TilemapManager::visibleColumns[0], 0);
  EXPECT_EQ(TilemapManager::visibleColumns[1], 21);
  EXPECT_EQ(TilemapManager::visibleRows[0], 0);
  EXPECT_EQ(TilemapManager::visibleRows[1], 12);
  // Zoomed out and clamped to the map; far away and NaN-free for absurd cameras.
  TilemapManager::ComputeVisibleRange(-640, -360, 0.1f);
  EXPECT_EQ(TilemapManager::visibleColumns[1], 100);
  EXPECT_EQ(TilemapManager::visibleRows[1], 50);
  // The view lies far left of the map, so both ends clamp to 0 and the range is empty.
  TilemapManager::ComputeVisibleRange(2000000000, 0, 0.1f);
  EXPECT_EQ(TilemapManager::visibleColumns[0], 0);
  EXPECT_EQ(TilemapManager::visibleColumns[1], 0);
}

TEST(TilemapManager, ReadThenWriteIsByteIdentical) {
  const std::string block =
      "$5(Tilemap)\n3x2 tiles\n64.000000 64.000000\n64.000000 72.000000\n4x2 spritesheet\n"
      "1\n0\n0\n1\n0\n0\n0\n1\nResource Files\\Textures\\Tiles.dds\n-640.000000 -360.000000\n"
      "1 0 2 \n0 0 1 \n~5(Tilemap)\n";
  // Each marker line is 12 characters with its newline. Read takes the content without them, while
  // Write adds them.
  const std::string content = block.substr(12, block.size() - 12 - 12);
  std::istringstream stream(content);
  TilemapManager::Read(stream);
  EXPECT_EQ(TilemapManager::tilesX, 3);
  EXPECT_EQ(TilemapManager::farCorner.x, -640.0f + 3 * 64.0f);
  EXPECT_TRUE(TilemapManager::IsSolid(0, 1));  // sprite 1 is solid
  EXPECT_FALSE(TilemapManager::IsSolid(1, 1));
  // Column 3 is just past the last column, and cells outside the map count as not solid.
  EXPECT_FALSE(TilemapManager::IsSolid(3, 1));
  std::string written;
  TilemapManager::Write(written);
  EXPECT_EQ(written, block);
}

TEST(TilemapManager, ResizeKeepsTilesInPlaceWhenGrowingLeftOrDown) {
  LoadMap(10, 5, 1, 2, std::vector<std::string>(5, "1 0 0 0 0 0 0 0 0 1 "));
  TilemapManager::editTilesX = 12;
  TilemapManager::expandLeft = true;
  TilemapManager::expandDown = false;
  TilemapManager::Resize();
  // Two new columns of 64 go on the left, so the origin moves by -128 and old column 0 becomes
  // column 2 at the same world place.
  EXPECT_EQ(TilemapManager::offset.x, -128.0f);
  EXPECT_EQ(Row(2), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(TileGrid[2][2].colliderMin.x, 0.0f);  // the old column 0's world place

  // Neither direction: columns on the right, rows on top, offset unchanged.
  TilemapManager::expandLeft = false;
  TilemapManager::editTilesX = 13;
  TilemapManager::editTilesY = 6;
  TilemapManager::Resize();
  EXPECT_EQ(TilemapManager::offset.x, -128.0f);
  EXPECT_EQ(Row(0).back(), 0);
  EXPECT_EQ(Row(5), std::vector<int>(13, 0));
  EXPECT_EQ(TilemapManager::farCorner.y, 6 * 64.0f);

  // Shrinking down keeps the bottom rows' content and the top edge.
  TilemapManager::expandDown = true;
  TilemapManager::editTilesY = 3;
  TilemapManager::Resize();
  // Going from 6 rows to 3 lifts the bottom edge by 192 while the top edge stays at 384.
  EXPECT_EQ(TilemapManager::offset.y, 3 * 64.0f);
  EXPECT_EQ(TilemapManager::farCorner.y, 6 * 64.0f);
  EXPECT_EQ(Row(0)[2], 1);
}

TEST(TilemapManager, ResizeRecomputesSpritesAndCorrectsBadCounts) {
  LoadMap(2, 1, 4, 1, {"3 1 "});
  // Set by hand so that a flag carried over by Resize can be told from the solid default of the
  // new sprites.
  TileSprites[3].passable = true;
  TilemapManager::editSpritesX = 8;
  TilemapManager::Resize();
  ASSERT_EQ(TileSprites.size(), 8u);
  EXPECT_TRUE(TileSprites[3].passable);
  EXPECT_FALSE(TileSprites[7].passable);
  // Index 3 stays, but its left edge moves from 3/4 to 3/8 of the wider sheet, so the tile's
  // stored UVs must follow.
  EXPECT_FLOAT_EQ(TileSprites[3].uMin, 3.0f / 8.0f);
  EXPECT_FLOAT_EQ(TileGrid[0][0].cornerUVs[0].x, 3.0f / 8.0f + 0.001f);

  TilemapManager::editSpritesX = 0;
  TilemapManager::editTilesX = -4;
  TilemapManager::Resize();
  EXPECT_EQ(TilemapManager::spritesX, 1);
  EXPECT_EQ(TilemapManager::tilesX, 0);
}

TEST(TilemapManager, BadBlocksAreReportedInTheDebugConsole) {
  // The log is global and may already hold lines, so only the growth is checked.
  const size_t logged = debugConsoleLog.size();
  TilemapManager::ReadLines({"2x1 tiles", "64.000000 64.000000", "64.000000 64.000000",
                             "2x1 spritesheet", "1", "0", "None", "0.000000 0.000000", "1 7 "});
  ASSERT_EQ(debugConsoleLog.size(), logged + 1);
  EXPECT_NE(debugConsoleLog.back().find("sprite index 7"), std::string::npos);
  EXPECT_EQ(TileGrid[0][1].spriteIndex, 0);
  EXPECT_FALSE(TilemapManager::IsSolid(1, 0));
}

TEST(TilemapManager, ClearEmptiesEveryCellButKeepsTheCounts) {
  LoadMap(3, 2, 2, 2, {"1 2 3 ", "3 2 1 "});
  TilemapManager::Clear();
  EXPECT_EQ(TilemapManager::tilesX, 3);
  EXPECT_EQ(Row(0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Row(1), (std::vector<int>{0, 0, 0}));
}

TEST(TilemapManager, AnEmptiedGridWritesEmptyCellsNotWhatLiesBeyondIt) {
  LoadMap(3, 2, 2, 2, {"1 2 3 ", "3 2 1 "});
  // The counts still say 3 x 2 while no row exists, so Write must not index the grid by the counts
  // alone.
  TileGrid.clear();  // as the editor's unload leaves it, the counts kept
  std::string written;
  TilemapManager::Write(written);
  EXPECT_NE(written.find("0 0 0 \n0 0 0 \n"), std::string::npos);
  // Leaves counts and grid in agreement for whichever test runs next.
  LoadMap(0, 0, 1, 1, {});
}
