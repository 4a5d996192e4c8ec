/*
 * Covers how a level sets its respawn points and how it ends. Checkpoint::OnInit finds the
 * characters and publishes their starting places in static fields; the first touch by the player
 * then moves those points and restores health. NextLevelArea reacts to the player's body, with or
 * without the mask, by starting the win screen on a LevelFadeTransitor. Components are started one
 * by one, since the whole world cannot be initialised here, and touches are delivered by hand
 * through LevelObjectWorld::Touch.
 */
#include "gamefiles/levelobjects/checkpoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/levelobjectworld.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/levelobjects/nextlevelarea.h"
#include "gamefiles/characters/player.h"
#include "system/errorlog.h"
#include "ui/levelfadetransitor.h"

namespace {

class CheckpointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    playerObject = world.Make("Player", {10.0f, 0.0f});
    world.Box(playerObject);
    player = playerObject->AddComponent<Player>();
    maskObject = world.Make("Mask", {10.0f, 40.0f});
    mask = maskObject->AddComponent<Mask>();
  }
  Checkpoint* MakeCheckpoint(vec2 at, const std::string& values) {
    GameObject* object = world.Make("Checkpoint", at);
    world.Box(object);
    Checkpoint* checkpoint = object->AddComponent<Checkpoint>();
    std::istringstream in(values);
    // The values must be read before OnInit, because the fixed-respawn flag decides whether OnInit
    // publishes the level start.
    checkpoint->Deserialize(in);
    checkpoints.push_back(checkpoint);
    return checkpoint;
  }
  // Only the checkpoints start: the characters' own start-up needs a whole level.
  void InitCheckpoints() {
    for (Checkpoint* checkpoint : checkpoints) checkpoint->OnInit();
  }
  std::vector<Checkpoint*> checkpoints;
  LevelObjectWorld world;
  GameObject* playerObject = nullptr;
  GameObject* maskObject = nullptr;
  Player* player = nullptr;
  Mask* mask = nullptr;
};

TEST_F(CheckpointTest, InitPublishesTheCharactersAndTheLevelStartAsRespawnPoints) {
  // The respawn points are static and may hold values from an earlier level, so a deliberately
  // wrong one shows that OnInit overwrites it.
  Checkpoint::playerRespawnPos = {999.0f, 999.0f};
  MakeCheckpoint({500, 0}, "0\n0 0\n0\n0.000000\n0\n0 0\n0 0\n");
  MakeCheckpoint({900, 0}, "0\n0 0\n0\n0.000000\n0\n0 0\n0 0\n");
  InitCheckpoints();
  EXPECT_EQ(Checkpoint::player, player);
  EXPECT_EQ(Checkpoint::mask, mask);
  // A level may lack a boss and the pointer is then null, whereas a missing player ends the
  // program.
  EXPECT_EQ(Checkpoint::boss, nullptr);
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.x, 10.0f);
  EXPECT_FLOAT_EQ(Checkpoint::maskRespawnPos.y, 40.0f);
}

TEST_F(CheckpointTest, FirstTouchMovesTheRespawnPointsAndRestoresHealthOnce) {
  // The second value is an offset from the checkpoint: 500, 0 plus 0, 25 gives the player's
  // respawn point 500, 25.
  Checkpoint* checkpoint = MakeCheckpoint({500, 0}, "0\n0 25\n3\n1.500000\n0\n0 0\n0 0\n");
  InitCheckpoints();
  maskObject->transform.SetPosition(480.0f, 60.0f);
  player->damageTaken_ = 30.0f;
  LevelObjectWorld::Touch(checkpoint->owner, playerObject);
  EXPECT_TRUE(checkpoint->activated_);
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.x, 500.0f);
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.y, 25.0f);
  // The mask comes back beside the body as at the start (40 above it), not where it flew.
  EXPECT_FLOAT_EQ(Checkpoint::maskRespawnPos.x, 500.0f);
  // The mask started at 10, 40 and the player at 10, 0, so the kept offset is 0, 40. Added to the
  // new respawn point 500, 25 it gives 500, 65; the mask's present place, 480, 60, plays no part.
  EXPECT_FLOAT_EQ(Checkpoint::maskRespawnPos.y, 65.0f);
  EXPECT_FLOAT_EQ(player->damageTaken_, 0.0f);

  player->damageTaken_ = 30.0f;
  maskObject->transform.SetPosition(0.0f, 0.0f);
  LevelObjectWorld::Touch(checkpoint->owner, playerObject);
  // A second touch neither heals nor moves the respawn points, even though the mask is now
  // elsewhere.
  EXPECT_FLOAT_EQ(player->damageTaken_, 30.0f);
  EXPECT_FLOAT_EQ(Checkpoint::maskRespawnPos.x, 500.0f);

  // Other objects never count.
  Checkpoint* other = MakeCheckpoint({700, 0}, "0\n0 0\n0\n0.000000\n0\n0 0\n0 0\n");
  GameObject* rock = world.Make("Rock");
  world.Box(rock);
  LevelObjectWorld::Touch(other->owner, rock);
  EXPECT_FALSE(other->activated_);
}

// Healing is tracked apart from activated_: a checkpoint loaded as activated still heals on its
// first touch, but no longer moves the respawn points away from the level start.
TEST_F(CheckpointTest, StartActivatedRestoresHealthButKeepsTheRespawnPoints) {
  Checkpoint* checkpoint = MakeCheckpoint({500, 0}, "1\n0 0\n0\n0.000000\n0\n0 0\n0 0\n");
  InitCheckpoints();
  player->damageTaken_ = 5.0f;
  LevelObjectWorld::Touch(checkpoint->owner, playerObject);
  EXPECT_FLOAT_EQ(player->damageTaken_, 0.0f);
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.x, 10.0f);
}

TEST_F(CheckpointTest, FixedRespawnPointsAreTakenOnTheFirstTouch) {
  Checkpoint* checkpoint = MakeCheckpoint({500, 0}, "0\n0 0\n0\n0.000000\n1\n100 200\n300 400\n");
  Checkpoint::playerRespawnPos = {-1.0f, -1.0f};
  InitCheckpoints();
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.x, -1.0f);  // a fixed checkpoint leaves the start alone
  // This object has no Player component and is no child of the player, so it is recognised by its
  // name. Unlike the rock in the earlier test, it sets off the checkpoint.
  GameObject* faced = world.Make("FacedCollider");
  world.Box(faced);
  LevelObjectWorld::Touch(checkpoint->owner, faced);
  EXPECT_FLOAT_EQ(Checkpoint::playerRespawnPos.y, 200.0f);
  EXPECT_FLOAT_EQ(Checkpoint::maskRespawnPos.x, 300.0f);
  EXPECT_EQ(checkpoint->Serialize(),
            "class Checkpoint\n1\n0.000000 0.000000\n0\n0.000000\n1\n100.000000 200.000000\n300.000000 400.000000\n");
}

// The statement runs in a child process, so the exit does not end the test run. GoogleTest runs
// suites whose names end in DeathTest before the others.
TEST(CheckpointDeathTest, ALevelWithoutPlayerEndsTheProgram) {
  EXPECT_EXIT(
      {
        LevelObjectWorld world;
        world.Make("Checkpoint")->AddComponent<Checkpoint>();
        world.roots.back()->Init();
      },
      testing::ExitedWithCode(kCriticalErrorExitCode), "");
}

// Adds an exit, a fade and the masked body's collider to the checkpoint level, reusing its player
// and mask. Only the exit has its OnInit called.
class NextLevelAreaTest : public CheckpointTest {
 protected:
  void SetUp() override {
    CheckpointTest::SetUp();
    GameObject* fadeObject = world.Make("Fade");
    transitor = fadeObject->AddComponent<LevelFadeTransitor>();
    // The fade is entered in the global list by hand, as its own start-up is not run.
    LevelFadeTransitorList.push_back(transitor);
    GameObject* exitObject = world.Make("Exit");
    world.Box(exitObject);
    exit = exitObject->AddComponent<NextLevelArea>();
    exit->handOver_ = true;
    faced = world.MakeChild(playerObject, "FacedCollider");
    faced->tag = "FacedPlayer";
    world.Box(faced);
    world.Box(maskObject);
    exit->OnInit();
  }
  void TearDown() override {
    auto& list = LevelFadeTransitorList;
    // The world destroys the fade after TearDown, so its pointer has to leave the global list
    // first. Only this entry is removed.
    list.erase(std::remove(list.begin(), list.end(), transitor), list.end());
  }
  LevelFadeTransitor* transitor = nullptr;
  NextLevelArea* exit = nullptr;
  GameObject* faced = nullptr;
};

TEST_F(NextLevelAreaTest, TheBareBodyAloneEndsTheLevel) {
  // The body without the mask used to pass the exit unnoticed, with nothing on screen to say why.
  exit->Update();
  LevelObjectWorld::Touch(exit->owner, playerObject);
  EXPECT_TRUE(exit->fired_);
  EXPECT_TRUE(transitor->showWinScreen_);
}

TEST_F(NextLevelAreaTest, TheMaskedBodyEndsTheLevelOnce) {
  exit->Update();
  LevelObjectWorld::Touch(exit->owner, faced);
  EXPECT_TRUE(exit->fired_);
  EXPECT_TRUE(transitor->showWinScreen_);
  EXPECT_EQ(transitor->state_, FadeEndFadeIn);
  // Changing the state by hand makes a second firing visible: it would set FadeEndFadeIn again.
  transitor->state_ = FadeStartHold;
  exit->Update();
  LevelObjectWorld::Touch(exit->owner, faced);
  EXPECT_EQ(transitor->state_, FadeStartHold);
}

// The mask touches twice in each of three steps, so repeated contacts, within a step or across
// steps, must not add up to an exit.
TEST_F(NextLevelAreaTest, TheMaskAloneDoesNotEndTheLevel) {
  for (int step = 0; step < 3; ++step) {
    exit->Update();
    LevelObjectWorld::Touch(exit->owner, maskObject);
    LevelObjectWorld::Touch(exit->owner, maskObject);
  }
  EXPECT_FALSE(exit->fired_);
}

}  // namespace
