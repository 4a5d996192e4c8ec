#include "components/environment/tilecollisions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "components/environment/tilemapmanager.h"

namespace {

// A 10 x 10 map of 64 x 64 cells at the origin; sprite 1 is solid, sprite 0 empty.
class TileCollisions : public ::testing::Test {
 protected:
  void SetUp() override {
    TilemapManager::colliderSize = {64.0f, 64.0f};
    TilemapManager::spriteSize = {64.0f, 64.0f};
    std::string rows;
    for (int row = 0; row < 10; ++row) rows += "0 0 0 0 0 0 0 0 0 0 \n";
    std::istringstream stream(rows);
    TilemapManager::Load(10, 10, 2, 1, "None", {}, stream);
    TileSprites[0].passable = true;
    TileSprites[1].passable = false;
  }
  static void Solid(int column, int row) { TileGrid[row][column].spriteIndex = 1; }
};

constexpr float kDt = 1.0f / 60.0f;

}  // namespace

TEST_F(TileCollisions, HorizontalSweepStopsShortOfTheWall) {
  Solid(5, 2);
  // A box 40 wide whose right edge is 5 short of column 5 (x = 320).
  vec2 v{600.0f, 0.0f};
  EXPECT_EQ(TilemapManager::SweepBox({275.0f, 140.0f}, {315.0f, 180.0f}, v, kDt),
            TilemapManager::kTileHitRight);
  EXPECT_NEAR(v.x, (5.0f - 0.01f) * 60.0f, 0.01f);
  EXPECT_EQ(v.y, 0.0f);

  // Moving left into column 3 (right side at x = 256).
  Solid(3, 2);
  v = {-600.0f, 0.0f};
  EXPECT_EQ(TilemapManager::SweepBox({260.0f, 140.0f}, {300.0f, 180.0f}, v, kDt),
            TilemapManager::kTileHitLeft);
  EXPECT_NEAR(v.x, -(4.0f - 0.01f) * 60.0f, 0.01f);
}

TEST_F(TileCollisions, FastBodyCannotSkipAOneCellWall) {
  Solid(6, 2);
  // 6000 units/s is 100 units a step: the sweep probes 64 and then 100 units ahead.
  vec2 v{6000.0f, 0.0f};
  EXPECT_EQ(TilemapManager::SweepBox({250.0f, 140.0f}, {290.0f, 180.0f}, v, kDt),
            TilemapManager::kTileHitRight);
  EXPECT_NEAR(v.x * kDt, 384.0f - 0.01f - 290.0f, 0.01f);
  // Far beyond the grid nothing is solid and the sweep ends at once.
  v = {1.0e12f, 0.0f};
  EXPECT_EQ(TilemapManager::SweepBox({700.0f, 140.0f}, {740.0f, 180.0f}, v, kDt), 0);
}

TEST_F(TileCollisions, VerticalSweepSetsLandingAndCeilingFlags) {
  Solid(2, 1);  // floor cell top at y = 128
  vec2 v{0.0f, -300.0f};
  EXPECT_EQ(TilemapManager::SweepBox({140.0f, 130.0f}, {170.0f, 170.0f}, v, kDt),
            TilemapManager::kTileHitBelow);
  EXPECT_NEAR(v.y, (128.01f - 130.0f) * 60.0f, 0.01f);
  Solid(2, 4);  // ceiling cell bottom at y = 256
  v = {0.0f, 1200.0f};
  EXPECT_EQ(TilemapManager::SweepBox({140.0f, 200.0f}, {170.0f, 240.0f}, v, kDt),
            TilemapManager::kTileHitAbove);
  EXPECT_NEAR(v.y, (255.99f - 240.0f) * 60.0f, 0.01f);
}

TEST_F(TileCollisions, BodyAtTheSkinDistanceStops) {
  Solid(5, 2);
  vec2 v{300.0f, 0.0f};
  EXPECT_EQ(TilemapManager::SweepBox({279.99f, 140.0f}, {319.99f, 180.0f}, v, kDt),
            TilemapManager::kTileHitRight);
  EXPECT_NEAR(v.x, 0.0f, 0.01f);
}

TEST_F(TileCollisions, DiagonalSweepSamplesTheCorrectedBox) {
  // Moving right and down: the wall at column 4 stops the box at x = 255.99, so the floor cell
  // under column 4 (row 1) is no longer below it and only the cell at column 3 counts.
  Solid(4, 2);
  Solid(4, 1);
  vec2 v{600.0f, -600.0f};
  const int flags = TilemapManager::SweepBox({210.0f, 130.0f}, {250.0f, 170.0f}, v, kDt);
  EXPECT_EQ(flags, TilemapManager::kTileHitRight);
  EXPECT_EQ(v.y, -600.0f);
  Solid(3, 1);
  v = {600.0f, -600.0f};
  EXPECT_EQ(TilemapManager::SweepBox({210.0f, 130.0f}, {250.0f, 170.0f}, v, kDt),
            TilemapManager::kTileHitRight | TilemapManager::kTileHitBelow);
}

TEST_F(TileCollisions, ProbeAheadFindsLedgesAndWalls) {
  for (int column = 0; column < 6; ++column) Solid(column, 0);  // ground up to x = 384
  // Standing on row 1 well before the ledge: nothing.
  EXPECT_EQ(TilemapManager::ProbeAheadBox({100.0f, 64.0f}, {140.0f, 104.0f}, 1.0f), 0);
  // Leading foot past the ledge at x = 384.
  EXPECT_EQ(TilemapManager::ProbeAheadBox({350.0f, 64.0f}, {390.0f, 104.0f}, 1.0f),
            TilemapManager::kTileHitRight);
  // A wall 5 ahead at foot height, facing left.
  Solid(1, 1);
  EXPECT_EQ(TilemapManager::ProbeAheadBox({130.0f, 64.0f}, {170.0f, 104.0f}, -1.0f),
            TilemapManager::kTileHitLeft);
  EXPECT_EQ(TilemapManager::ProbeAheadBox({130.0f, 64.0f}, {170.0f, 104.0f}, 0.0f), 0);
}

TEST_F(TileCollisions, RayCastHitsInEveryDirection) {
  Solid(5, 5);  // the cell from (320, 320) to (384, 384)
  const vec2 centre{352.0f, 352.0f};
  const std::vector<vec2> starts = {{100.0f, 352.0f}, {600.0f, 352.0f}, {352.0f, 100.0f},
                                    {352.0f, 600.0f}, {100.0f, 100.0f}, {600.0f, 600.0f},
                                    {100.0f, 600.0f}, {600.0f, 100.0f}};
  for (const vec2& start : starts) {
    SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.y);
    EXPECT_TRUE(TilemapManager::RayCastSegment(start, centre));
    // Stopping short of the cell misses it.
    const vec2 shortEnd = start + (centre - start) * 0.5f;
    EXPECT_FALSE(TilemapManager::RayCastSegment(start, shortEnd));
  }
}

TEST_F(TileCollisions, RaysLeavingTheGridEnd) {
  Solid(5, 5);
  // Out through every edge, the left and bottom ones included; each call must return.
  const std::vector<vec2> ends = {{-500.0f, 100.0f}, {100.0f, -500.0f}, {-30.0f, -30.0f},
                                  {1000.0f, 100.0f}, {100.0f, 1000.0f}, {-1.0e6f, 3.0f}};
  for (const vec2& end : ends) EXPECT_FALSE(TilemapManager::RayCastSegment({100.0f, 100.0f}, end));
  // Starting just left of the grid (tile-space x between -64 and 0) and crossing the solid cell.
  EXPECT_TRUE(TilemapManager::RayCastSegment({-10.0f, 352.0f}, {500.0f, 352.0f}));
}

TEST_F(TileCollisions, RayCastSkipsItsStartingCell) {
  Solid(5, 5);
  EXPECT_FALSE(TilemapManager::RayCastSegment({330.0f, 330.0f}, {370.0f, 370.0f}));
  EXPECT_FALSE(TilemapManager::RayCastSegment({330.0f, 330.0f}, {330.0f, 330.0f}));
  EXPECT_TRUE(TilemapManager::RayCastSegment({330.0f, 300.0f}, {330.0f, 330.0f}));
}
