#include <gtest/gtest.h>

#include "graphics/rendermanager.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"
#include "ui/bosshpui.h"

namespace {

bool IsBlack(GLTestContext::Pixel p) { return p.r < 8 && p.g < 8 && p.b < 8; }

TEST_F(RenderScene, HealthBarDrawsTheRemainingFractionFromTheLeft) {
  ASSERT_NE(RenderManager::LoadMaterial(BossHPUI::kMaterialPath), nullptr);
  GameObject* bar = new GameObject("Boss HP Bar", {0, 0}, 0, {400, 100});
  objects.push_back(bar);
  BossHPUI* hp = bar->AddComponent<BossHPUI>();
  hp->OnInit();
  ASSERT_NE(hp->material_, nullptr);
  hp->fullPercentRight_ = hp->partialPercentRight_ = 0.5f;
  bar->transform.UpdateWorldMatrix();
  DrawFrame();
  EXPECT_FALSE(IsBlack(gl.Read(640 - 100, 360)));  // left of the middle: remaining health
  EXPECT_TRUE(IsBlack(gl.Read(640 + 100, 360)));   // right of it: lost, see-through

  hp->fullPercentRight_ = hp->partialPercentRight_ = 1.0f;
  DrawFrame();
  EXPECT_FALSE(IsBlack(gl.Read(640 + 100, 360)));
}

}  // namespace
