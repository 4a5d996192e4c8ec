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

// The player's bar: the body lost 30% and the mask 30% of the shared pool, so 40% is left. The
// bar must show that 40% lit, the mask's 30% next to it in a tint of its own, then see-through.
TEST_F(RenderScene, InnerBarShowsThePoolLeftAndTheMasksShareBesideIt) {
  ASSERT_NE(RenderManager::LoadMaterial(BossHPUI::kMaterialPath), nullptr);
  GameObject* bar = new GameObject("Inner Bar", {0, 0}, 0, {400, 100});
  objects.push_back(bar);
  BossHPUI* hp = bar->AddComponent<BossHPUI>();
  hp->OnInit();
  hp->fullPercentRight_ = hp->partialPercentRight_ = 0.7f;
  hp->fullPercentLeft_ = hp->partialPercentLeft_ = 0.3f;
  bar->transform.UpdateWorldMatrix();
  DrawFrame();
  auto along = [&](float share) { return gl.Read(640 - 200 + static_cast<int>(400 * share), 360); };
  const GLTestContext::Pixel pool = along(0.2f), maskShare = along(0.55f), bodyShare = along(0.85f);
  EXPECT_FALSE(IsBlack(pool));
  EXPECT_FALSE(IsBlack(maskShare)) << "the mask's share is drawn";
  EXPECT_TRUE(pool.r != maskShare.r || pool.g != maskShare.g || pool.b != maskShare.b)
      << "the mask's share looks like health left";
  EXPECT_TRUE(IsBlack(bodyShare));
}

}  // namespace
