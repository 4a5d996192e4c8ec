#include "components/environment/tileblock.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The content lines of a block text (its marker lines dropped), as the scene reader hands them.
std::vector<std::string> ContentLines(const std::string& blockText) {
  std::vector<std::string> lines;
  std::istringstream stream(blockText);
  std::string line;
  while (std::getline(stream, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("$5", 0) == 0 || line.rfind("~5", 0) == 0) continue;
    lines.push_back(line);
  }
  return lines;
}

const char* kThreeByTwo =
    "$5(Tilemap)\n"
    "3x2 tiles\n"
    "64.000000 64.000000\n"
    "64.000000 72.000000\n"
    "4x2 spritesheet\n"
    "1\n0\n0\n1\n0\n0\n0\n1\n"
    "Resource Files\\Textures\\Tiles.dds\n"
    "-640.000000 -360.000000\n"
    "1 0 2 \n"
    "0 0 1 \n"
    "~5(Tilemap)\n";

}  // namespace

TEST(TileBlock, ReadsRowsTopFirstAndWritesBackByteForByte) {
  TileBlock block;
  std::vector<std::string> problems;
  ASSERT_TRUE(ReadTileBlock(ContentLines(kThreeByTwo), block, problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(block.tilesX, 3);
  EXPECT_EQ(block.tilesY, 2);
  EXPECT_EQ(block.spriteSize.y, 72.0f);
  EXPECT_EQ(block.spritesX, 4);
  EXPECT_EQ(block.spritesY, 2);
  EXPECT_EQ(block.passable, (std::vector<bool>{1, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(block.offset.x, -640.0f);
  // Row 0 is the bottom row, the last row line.
  EXPECT_EQ(block.At(2, 0), 1);
  EXPECT_EQ(block.At(0, 1), 1);
  EXPECT_EQ(block.At(2, 1), 2);
  EXPECT_EQ(block.At(1, 1), 0);
  EXPECT_EQ(WriteTileBlock(block), kThreeByTwo);
}

TEST(TileBlock, EmptyMapWritesNoRowLines) {
  TileBlock block;
  block.passable = {true};
  EXPECT_EQ(WriteTileBlock(block),
            "$5(Tilemap)\n0x0 tiles\n64.000000 64.000000\n64.000000 64.000000\n"
            "1x1 spritesheet\n1\nNone\n0.000000 0.000000\n~5(Tilemap)\n");
  TileBlock read;
  std::vector<std::string> problems;
  ASSERT_TRUE(ReadTileBlock(ContentLines(WriteTileBlock(block)), read, problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(WriteTileBlock(read), WriteTileBlock(block));
}

// A block whose flag list was never filled still writes one flag per sprite: the reader takes
// that many lines, so a short list made it read the sheet path as a flag and the offset as the path.
TEST(TileBlock, UnfilledFlagsAreWrittenOnePerSprite) {
  TileBlock fresh;
  TileBlock twoByOne;
  twoByOne.spritesX = 2;
  twoByOne.spritesheetPath = "Resource Files\\Textures\\Tiles.dds";
  for (const TileBlock& block : {fresh, twoByOne}) {
    TileBlock read;
    std::vector<std::string> problems;
    ASSERT_TRUE(ReadTileBlock(ContentLines(WriteTileBlock(block)), read, problems));
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(read.spritesheetPath, block.spritesheetPath);
    EXPECT_EQ(read.passable.size(), static_cast<size_t>(block.spritesX * block.spritesY));
    EXPECT_TRUE(read.passable[0]);
    EXPECT_FALSE(read.passable.back() && read.passable.size() > 1);
  }
}

TEST(TileBlock, BadCellsBecomeEmptyTilesWithAMessage) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // top first, for a 3 x 2 map with 4 x 2 sprites
    std::vector<int> bottomRow;
    std::vector<int> topRow;
  };
  const std::vector<Case> cases = {
      {"index past the sprite table", {"1 8 2 ", "0 0 1 "}, {0, 0, 1}, {1, 0, 2}},
      {"negative index", {"1 -3 2 ", "0 0 1 "}, {0, 0, 1}, {1, 0, 2}},
      {"short row", {"1 2", "0 0 1 "}, {0, 0, 1}, {1, 2, 0}},
      {"letters", {"1 a 2 ", "0 0 1 "}, {0, 0, 1}, {1, 0, 0}},
      {"missing row", {"1 0 2 "}, {0, 0, 0}, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"3x2 tiles", "64.000000 64.000000", "64.000000 64.000000",
                                      "4x2 spritesheet", "1", "0", "0", "0", "0", "0", "0", "0",
                                      "None", "0.000000 0.000000"};
    lines.insert(lines.end(), c.rows.begin(), c.rows.end());
    TileBlock block;
    std::vector<std::string> problems;
    ASSERT_TRUE(ReadTileBlock(lines, block, problems));
    EXPECT_FALSE(problems.empty());
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(block.At(column, 0), c.bottomRow[column]) << "column " << column;
      EXPECT_EQ(block.At(column, 1), c.topRow[column]) << "column " << column;
    }
  }
}

TEST(TileBlock, ZeroSpriteCountIsCorrectedToOneEmptySprite) {
  const std::vector<std::string> lines = {"2x1 tiles", "64.000000 64.000000",
                                          "64.000000 64.000000", "0x4 spritesheet", "None",
                                          "0.000000 0.000000", "0 3 "};
  TileBlock block;
  std::vector<std::string> problems;
  ASSERT_TRUE(ReadTileBlock(lines, block, problems));
  EXPECT_EQ(block.spritesX, 1);
  EXPECT_EQ(block.spritesY, 4);
  ASSERT_EQ(block.passable.size(), 4u);
  EXPECT_TRUE(block.passable[0]);
  EXPECT_EQ(block.At(1, 0), 3);
  EXPECT_FALSE(problems.empty());
}

TEST(TileBlock, UnreadableCountsLeaveAnEmptyMap) {
  const std::vector<std::vector<std::string>> blocks = {
      {"3 by 2 tiles"},
      {"-3x2 tiles"},
      {"100000x100000 tiles"},
      // One axis of 0 and a billion rows: no tile, but the other axis is not to be walked.
      {"0x1140030000 tiles", "64.000000 64.000000", "64.000000 64.000000", "1x1 spritesheet", "0"},
      // Within the cell limit, but a few lines cannot hold 4 M tiles: refused before they are built.
      {"2048x2048 tiles", "64.000000 64.000000", "64.000000 64.000000", "1x1 spritesheet", "0", "None",
       "0.000000 0.000000", "0 0 0 0"},
      {"3x2 tiles", "64.000000 64.000000", "64.000000 64.000000", "four spritesheet"},
      // A zero axis corrected to 1 must not carry the other past the limit.
      {"3x2 tiles", "64.000000 64.000000", "64.000000 64.000000", "0x20000000 spritesheet"},
      {},
  };
  for (const auto& lines : blocks) {
    TileBlock block;
    block.tilesX = 5;
    std::vector<std::string> problems;
    EXPECT_FALSE(ReadTileBlock(lines, block, problems));
    EXPECT_EQ(block.tilesX, 0);
    EXPECT_EQ(block.tilesY, 0);
    EXPECT_TRUE(block.indices.empty());
    EXPECT_EQ(problems.size(), 1u);
  }
}

TEST(TileBlock, BadSizesKeepTheCurrentValues) {
  const std::vector<std::string> lines = {"1x1 tiles", "0 64", "wide", "1x1 spritesheet", "1",
                                          "None", "nan 3", "0 "};
  TileBlock block;
  block.colliderSize = {32.0f, 32.0f};
  block.spriteSize = {16.0f, 8.0f};
  block.offset = {5.0f, 6.0f};
  std::vector<std::string> problems;
  ASSERT_TRUE(ReadTileBlock(lines, block, problems));
  EXPECT_EQ(block.colliderSize.x, 32.0f);
  EXPECT_EQ(block.spriteSize.y, 8.0f);
  EXPECT_EQ(block.offset.x, 5.0f);
  EXPECT_EQ(problems.size(), 3u);
}
