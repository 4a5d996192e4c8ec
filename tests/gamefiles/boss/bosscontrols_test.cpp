/*
 * Steps a BossControls area by hand, with a mask and a guarding boss, and checks when the mask
 * takes control of the boss and when it loses it. The fixture points the global key arrays at its
 * own buffers, and each Step moves the key state on, runs Update and then reports a touch through
 * OnCollide. At 0.25 seconds a step, a timer of 0.5 seconds spans two steps.
 */
#include "gamefiles/boss/bosscontrols.h"

#include <gtest/gtest.h>

#include <cstring>

#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/characters/mask.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisioninfo.h"
#include "system/input.h"
#include "system/programstate.h"

namespace {

constexpr uint8_t kRightMouse = 2;

class BossControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 0.25f;
    std::memset(keysNow, 0, sizeof keysNow);
    std::memset(keysBefore, 0, sizeof keysBefore);
    currentKeys = keysNow;
    previousKeys = keysBefore;
    inputHasFocus = true;

    maskObject = new GameObject("Mask", "Mask", 0x300000, true, true, 0);
    mask = maskObject->AddComponent<Mask>();
    // Set ahead of OnInit, after which mergeTime_ is expected to hold the same 0.5.
    mask->timeNeededToMerge_ = 0.5f;
    bossObject = new GameObject("Boss", "Boss", 0x300001, true, true, 0);
    boss = bossObject->AddComponent<Boss>();
    area = new GameObject("Boss Control Area");
    area->AddComponent<Renderer>();
    area->AddComponent<AABBCollider>();
    controls = area->AddComponent<BossControls>();
    controls->timeBeforeKnockback_ = 10.0f;
    controls->fadeSpeed_ = 2.0f;
    controls->OnInit();
    boss->requestedStateId_ = BossStateGuardId;
  }
  void TearDown() override {
    for (GameObject* object : {maskObject, bossObject, area}) GameObject::DeleteTree(object);
    Camera::StopShake();
  }
  // One step with the right button held (or not) while the mask touches the area.
  void Step(bool held) {
    // The old state is saved before the new one is written; only a second held step in a row has
    // the button down in both arrays.
    std::memcpy(keysBefore, keysNow, sizeof keysNow);
    keysNow[kRightMouse] = held ? 0x80 : 0;
    controls->Update();
    CollisionInfo info;
    info.self = area->collider;
    controls->OnCollide(info);
  }

  uint8_t keysNow[256];
  uint8_t keysBefore[256];
  GameObject* maskObject = nullptr;
  GameObject* bossObject = nullptr;
  GameObject* area = nullptr;
  Mask* mask = nullptr;
  Boss* boss = nullptr;
  BossControls* controls = nullptr;
};

// Step 1 only presses, step 2 starts the merge in OnCollide, step 3 counts 0.25 and step 4 reaches
// 0.5, which hands over control.
TEST_F(BossControlsTest, HoldingForTheMergeTimeTakesControlInTheStepTheTimerRunsOut) {
  EXPECT_FLOAT_EQ(controls->mergeTime_, 0.5f);
  Step(true);  // held down in this step only: not yet held in both arrays
  Step(true);
  EXPECT_TRUE(controls->merging_);
  Step(true);
  EXPECT_FALSE(controls->controlling_);
  Step(true);
  EXPECT_TRUE(controls->controlling_);
  EXPECT_TRUE(mask->merged_);
  EXPECT_EQ(boss->requestedStateId_, BossStateControlledId);
  EXPECT_FALSE(controls->bossGuarding_);
}

TEST_F(BossControlsTest, LettingGoCancelsTheMerge) {
  Step(true);
  Step(true);
  ASSERT_TRUE(controls->merging_);
  Step(false);
  EXPECT_FALSE(controls->merging_);
  EXPECT_FALSE(mask->mergeHeld_);
}

TEST_F(BossControlsTest, ReleaseEndsControlAndBlocksAMergeInTheSameStep) {
  for (int i = 0; i < 4; ++i) Step(true);
  ASSERT_TRUE(controls->controlling_);
  boss->requestedStateId_ = BossStateGuardId;
  controls->bossGuarding_ = true;
  controls->Release(true);
  EXPECT_FALSE(mask->merged_);
  EXPECT_TRUE(mask->justUnmerged_);
  EXPECT_EQ(boss->requestedStateId_, BossStateMoveId);
  // Guarding is set again and the button is still down in both arrays, so neither condition can be
  // what stops the merge.
  controls->bossGuarding_ = true;
  CollisionInfo info;
  info.self = area->collider;
  controls->OnCollide(info);  // justReleased_ blocks it
  EXPECT_FALSE(controls->merging_);
}

// Control starts in the fourth step; the fifth brings its timer to 0.25 and the sixth to 0.5,
// which ends it.
TEST_F(BossControlsTest, ControlRunsOutAfterTimeBeforeKnockback) {
  controls->timeBeforeKnockback_ = 0.5f;
  for (int i = 0; i < 4; ++i) Step(true);
  ASSERT_TRUE(controls->controlling_);
  Step(true);
  EXPECT_TRUE(controls->controlling_);
  Step(true);
  EXPECT_FALSE(controls->controlling_);
  EXPECT_FALSE(mask->merged_);
}

// A speed of 2 over 0.25 seconds changes the alpha by 0.5: 0, 0.5, 1, then held at 1 by the third
// update, and back to 0.5 once the boss stops guarding.
TEST_F(BossControlsTest, AreaFadesInWhileTheBossGuards) {
  area->renderer->colour_.w = 0.0f;
  controls->Update();
  EXPECT_FLOAT_EQ(area->renderer->colour_.w, 0.5f);
  controls->Update();
  controls->Update();
  EXPECT_FLOAT_EQ(area->renderer->colour_.w, 1.0f);
  boss->requestedStateId_ = BossStateMoveId;
  controls->Update();
  EXPECT_FALSE(controls->bossGuarding_);
  EXPECT_FLOAT_EQ(area->renderer->colour_.w, 0.5f);
}

}  // namespace
