#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "components/animator.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "objects/gameobject.h"
#include "ui/chargeui.h"
#include "ui/hpui.h"
#include "ui/playericonui.h"
#include "ui/userinterface.h"

namespace {

Texture* FakeTexture(int n) { return reinterpret_cast<Texture*>(static_cast<uintptr_t>(0x1000 + n * 16)); }

// The bar empties from its right end only: the body's cover at the end, the mask's next to it.
TEST(HpUI, CoversGrowFromTheRightEndByTheirShareOfThePool) {
  struct Case {
    float before, damage, maxHp;
    float width, x;  // local; the bar runs from -0.5 to 0.5 with a margin of 0.027 at each end
  };
  const Case cases[] = {
      {0.0f, 50.0f, 100.0f, 0.473f, 0.2365f},     // the body's half: the right half of the bar
      {50.0f, 25.0f, 100.0f, 0.2365f, -0.11825f},  // the mask's quarter, to the left of the body's
      {0.0f, 25.0f, 100.0f, 0.2365f, 0.35475f},    // the mask's quarter with the body unhurt: at the end
      {80.0f, 50.0f, 100.0f, 0.1892f, -0.3784f},   // more than the pool: stops at the left end
      {0.0f, 10.0f, 0.0f, 0.0f, 0.473f},           // no pool: no cover, no division by zero
  };
  for (const Case& c : cases) {
    float width = -1.0f, x = -1.0f;
    HpCoverShape(c.before, c.damage, c.maxHp, 0.027f, width, x);
    EXPECT_NEAR(width, c.width, 1e-4f) << c.before << " + " << c.damage << " of " << c.maxHp;
    EXPECT_NEAR(x, c.x, 1e-4f) << c.before << " + " << c.damage << " of " << c.maxHp;
    EXPECT_LE(x - 0.5f * width, 0.5f - 0.027f + 1e-6f);
    EXPECT_GE(x - 0.5f * width, -0.5f + 0.027f - 1e-6f);
  }
}

TEST(ChargeUI, SlotValuesPickTheTextureAndTheAnimation) {
  GameObject* icon = new GameObject("Charge");
  ChargeUI* charge = icon->AddComponent<ChargeUI>();
  charge->renderer_ = icon->AddComponent<Renderer>();
  GameObject* glow = new GameObject("Glow");
  icon->transform.AddChild(glow);
  charge->childAnimator_ = glow->AddComponent<Animator>();
  charge->emptyTexture_ = FakeTexture(0);
  charge->offenceTexture_ = FakeTexture(1);
  charge->utilityTexture_ = FakeTexture(2);
  charge->defenceTexture_ = FakeTexture(3);
  int slot = 5;
  charge->slot_ = &slot;
  charge->childAnimator_->pendingState = 2;
  charge->Update();
  EXPECT_EQ(charge->renderer_->texture_, FakeTexture(2));
  EXPECT_TRUE(glow->isActive);
  EXPECT_EQ(charge->childAnimator_->pendingState, 0);
  slot = 1;
  charge->Update();
  EXPECT_EQ(charge->renderer_->texture_, FakeTexture(2));
  EXPECT_FALSE(glow->isActive);
  slot = 3;
  charge->Update();
  EXPECT_EQ(charge->renderer_->texture_, FakeTexture(0));
  slot = 9;  // unknown: stored, nothing shown differently
  charge->Update();
  EXPECT_EQ(charge->shownState_, 9);
  EXPECT_EQ(charge->renderer_->texture_, FakeTexture(0));
  GameObject::DeleteTree(icon);
}

TEST(PlayerIconUI, SwitchesOnlyWhenTheWatchedFormChanges) {
  Texture* textures[4] = {FakeTexture(0), FakeTexture(1), FakeTexture(2), FakeTexture(3)};
  GameObject* object = new GameObject("Icon");
  Renderer* renderer = object->AddComponent<Renderer>(textures[0]);
  int form = 2;
  int shown = 2;  // taken at init: the base texture stays until the first change
  FollowWatchedValue(&form, shown, renderer, textures, 4);
  EXPECT_EQ(renderer->texture_, textures[0]);
  form = 3;
  FollowWatchedValue(&form, shown, renderer, textures, 4);
  EXPECT_EQ(renderer->texture_, textures[3]);
  form = 7;
  FollowWatchedValue(&form, shown, renderer, textures, 4);
  EXPECT_EQ(shown, 7);
  EXPECT_EQ(renderer->texture_, textures[3]);
  GameObject::DeleteTree(object);
}

TEST(UserInterface, CooldownDimsTheIconAndArmsTheSparkOnlyAfterTheFadeIn) {
  GameObject* hud = new GameObject("HUD");
  UserInterface* ui = hud->AddComponent<UserInterface>();
  GameObject* icon = new GameObject("PlayerIconUI");
  hud->transform.AddChild(icon);
  Renderer* renderer = icon->AddComponent<Renderer>();
  GameObject* circleObject = new GameObject("Cooldown");
  icon->transform.AddChild(circleObject);
  ui->playerIconObject_ = icon;
  ui->playerCooldownCircle_ = circleObject->AddComponent<PartialCircleRenderer>();
  ui->playerSparkShown_ = true;

  ui->fadeInDone_ = false;  // scene 6 before the fade-in: only the circle follows
  ui->SetPlayerCooldown(0.5f);
  EXPECT_FLOAT_EQ(ui->playerCooldownCircle_->amountFilled_, 0.5f);
  EXPECT_FLOAT_EQ(renderer->colour_.w, 1.0f);
  EXPECT_FALSE(ui->playerSparkShown_);

  ui->fadeInDone_ = true;
  ui->SetPlayerCooldown(0.25f);
  EXPECT_FLOAT_EQ(renderer->colour_.w, 0.4f);
  ui->SetPlayerCooldown(0.0f);
  EXPECT_FLOAT_EQ(renderer->colour_.w, 1.0f);
  EXPECT_TRUE(ui->playerSparkShown_);
  GameObject::DeleteTree(hud);
}

TEST(UserInterface, BlockHoldsSeventeenValues) {
  UserInterface ui;
  ui.enableHpBar_ = true;
  ui.spareVec2_ = {3.0f, 4.0f};
  const std::string block = ui.Serialize();
  EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 18);
  UserInterface read;
  std::istringstream in(block.substr(block.find('\n') + 1));
  EXPECT_TRUE(read.Deserialize(in));
  EXPECT_TRUE(read.enableHpBar_);
  EXPECT_FLOAT_EQ(read.spareVec2_.y, 4.0f);
}

}  // namespace
