#include "components/environment/tilemapeditor.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <sstream>

#include "components/environment/tilemapmanager.h"
#include "objects/inspectorwidgets.h"
#include "support/headlessimgui.h"

namespace {

// One headless ImGui frame with the page drawn inside the inspector window.
void DrawPageOnce() {
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(400, 600));
  ImGui::Begin("Inspector");
  TilemapManager::DrawInspector();
  ImGui::End();
  ImGui::Render();
}

class TilemapInspector : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateHeadlessImGuiContext();
    std::istringstream rows("1 0 \n");
    TilemapManager::Load(2, 1, 2, 1, "None", {}, rows);
  }
  void TearDown() override {
    ImGui::DestroyContext();
    inspectorIdSuffix.clear();
  }
};

}  // namespace

TEST_F(TilemapInspector, PageMarksItselfShownAndKeepsTheRules) {
  TilemapManager::inspectorShown = false;
  TileSprites[0].passable = false;  // as a file may have it
  TilemapManager::editSpritesX = 0;
  DrawPageOnce();
  EXPECT_TRUE(TilemapManager::inspectorShown);
  EXPECT_EQ(inspectorIdSuffix, "##Tilemap");
  EXPECT_EQ(TilemapManager::editSpritesX, 1);  // corrected while the palette is drawn
  EXPECT_TRUE(TileSprites[0].passable);        // the first tile must be passable
  // Edits stay in the copies until "Update".
  EXPECT_EQ(TilemapManager::spritesX, 2);
  EXPECT_EQ(TileGrid[0][0].spriteIndex, 1);
}
