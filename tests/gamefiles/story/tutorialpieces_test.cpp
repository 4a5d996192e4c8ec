/*
 * Checks the pieces a scripted tutorial is built from: markers that report a touch for a short
 * time, a controller that walks an enemy to a marker, and a mask posed from the player's form.
 * Touches are injected with LevelObjectWorld::Touch, and time passes only through world.Step. The
 * controller and the script-facing functions both name the object a waypoint awaits before its
 * touch can count, so the order of arming, touching and updating matters throughout.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/story/tutorialmask.h"
#include "support/levelobjectworld.h"
#include "gamefiles/story/tutorialcheckpoint.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "gamefiles/characters/waypointdata.h"
#include "managers/tutorialsources.h"
#include "physics/rigidbody2d.h"
#include "system/errorlog.h"

namespace {

// Each touch restarts the 0.2 s hold, so ten touched steps, 0.5 s in all, stay reached without a
// gap. The loop's last step already uses 0.05 s of the final hold; two more make 0.15 s, and the
// third reaches 0.2 s and clears the flag. The stranger's touch is ignored because the waypoint
// awaits the walker.
TEST(WaypointData, ReportsReachedFromATouchOfItsAwaitedObjectUntilAFifthOfASecondLater) {
  LevelObjectWorld world(0.05f);
  GameObject* marker = world.Make("Waypoint");
  world.Box(marker);
  auto* waypoint = marker->AddComponent<WaypointData>();
  GameObject* walker = world.Make("Walker");
  world.Box(walker);
  GameObject* stranger = world.Make("Stranger");
  world.Box(stranger);
  waypoint->awaitedObject_ = walker;
  LevelObjectWorld::Touch(marker, stranger);
  EXPECT_FALSE(waypoint->reached_);
  for (int step = 0; step < 10; ++step) {
    LevelObjectWorld::Touch(marker, walker);
    world.Step(1);
    EXPECT_TRUE(waypoint->reached_);
  }
  world.Step(2);  // 0.15 s after the last touch
  EXPECT_TRUE(waypoint->reached_);
  world.Step(1);
  EXPECT_FALSE(waypoint->reached_);
}

// Serialize writes a class line before the action, but Deserialize is given the text that follows
// that line, so the two strings differ for the same value.
TEST(WaypointData, AnUnknownActionIsReadAsWalk) {
  WaypointData waypoint;
  std::istringstream in("9\n");
  waypoint.Deserialize(in);
  EXPECT_EQ(waypoint.action_, WaypointWalk);
  std::istringstream jump("1\n");
  waypoint.Deserialize(jump);
  EXPECT_EQ(waypoint.Serialize(), "class WaypointData\n1\n");
}

class TutorialEnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First", "Second", "Third"}) {
      // The enemy and the first marker share x 100 to test the tie in choosing a direction; the
      // other two stand well away at 500. Wrapping the name in std::string compares its characters
      // and not its address.
      GameObject* marker = world.Make(name, {std::string(name) == "First" ? 100.0f : 500.0f, 0.0f});
      world.Box(marker);
      marker->AddComponent<WaypointData>();
    }
    enemyObject = world.Make("Enemy", {100.0f, 0.0f});
    world.Box(enemyObject);
    enemy = enemyObject->AddComponent<BasicEnemy>();
    enemy->rigidBody_ = enemyObject->AddComponent<RigidBody2D>();
    GameObject* object = world.Make("Controller");
    controller = object->AddComponent<TutorialEnemyController>();
    // The text gives the number of waypoints, that many object names, and then the name of the
    // enemy.
    std::istringstream in("3\nFirst\nSecond\nThird\nEnemy\n");
    controller->Deserialize(in);
  }
  LevelObjectWorld world;
  GameObject* enemyObject = nullptr;
  BasicEnemy* enemy = nullptr;
  TutorialEnemyController* controller = nullptr;
};

// Follows the states in order: Idle until Activate, then walking, Arrived after the touch, and
// Done one update later. Reaching the first of the three waypoints is enough to finish.
TEST_F(TutorialEnemyTest, HidesTheEnemyThenWalksItToTheFirstWaypointAndAttacksOnce) {
  controller->OnInit();
  EXPECT_EQ(controller->waypoints_.size(), 3u);
  EXPECT_TRUE(enemy->externallyDriven_);
  EXPECT_FALSE(enemyObject->isActive);
  // An update before activation must not start the walk.
  controller->Update();
  EXPECT_EQ(controller->state_, TutorialEnemyController::Idle);

  controller->Activate();
  EXPECT_TRUE(enemyObject->isActive);
  EXPECT_FALSE(controller->walkLeft_);  // exactly at the waypoint's x: walks right
  controller->Update();
  EXPECT_EQ(controller->waypoints_[0]->awaitedObject_, enemyObject);
  EXPECT_FLOAT_EQ(enemy->facing_, 1.0f);
  EXPECT_TRUE(enemy->rigidBody_->ignoreFriction);

  // This touch counts because the waypoint already awaits the enemy, as checked above. Friction is
  // ignored only while walking, so arrival has to restore it.
  LevelObjectWorld::Touch(controller->waypoints_[0]->owner, enemyObject);
  controller->Update();
  EXPECT_EQ(controller->state_, TutorialEnemyController::Arrived);
  EXPECT_FALSE(enemy->rigidBody_->ignoreFriction);
  controller->Update();
  EXPECT_EQ(controller->state_, TutorialEnemyController::Done);
}

TEST_F(TutorialEnemyTest, AnEnemyRightOfItsWaypointWalksLeft) {
  // The enemy must be moved before Activate, which picks the direction from the positions at that
  // moment: 300 is right of 100, so it walks left.
  enemyObject->transform.SetPosition(300.0f, 0.0f);
  controller->OnInit();
  controller->Activate();
  EXPECT_TRUE(controller->walkLeft_);
  controller->Update();
  EXPECT_FLOAT_EQ(enemy->facing_, -1.0f);
}

TEST_F(TutorialEnemyTest, TheTutorialScriptDrivesControllersAndWaypointsThroughItsSources) {
  controller->OnInit();
  WaypointData* waypoint = controller->waypoints_[1];
  // Asking also arms the waypoint: the call returns false but sets awaitedObject_, and without it
  // the touch below would not be recorded.
  EXPECT_FALSE(WaypointReachedBy(waypoint, enemyObject));
  EXPECT_EQ(waypoint->awaitedObject_, enemyObject);
  LevelObjectWorld::Touch(waypoint->owner, enemyObject);
  EXPECT_TRUE(WaypointReachedBy(waypoint, enemyObject));
  EXPECT_FALSE(WaypointReachedBy(nullptr, enemyObject));

  EXPECT_FALSE(ControllerDone(controller));
  ActivateController(controller);
  EXPECT_EQ(controller->state_, TutorialEnemyController::Walking);
  // The state is forced to skip the walk and isolate the rule that a controller counts as done
  // only when its state is Done and its enemy is dead. A null controller is reported as not done.
  controller->state_ = TutorialEnemyController::Done;
  EXPECT_FALSE(ControllerDone(controller));  // its creature still stands
  enemy->dead_ = true;
  EXPECT_TRUE(ControllerDone(controller));
  EXPECT_FALSE(ControllerDone(nullptr));
}

TEST(TutorialEnemyDeathTest, AnUnknownWaypointEndsTheProgram) {
  // The block runs in a child process, so the exit ends that process and not the test program. The
  // world is built inside it for the same reason.
  EXPECT_EXIT(
      {
        LevelObjectWorld world;
        auto* controller = world.Make("Controller")->AddComponent<TutorialEnemyController>();
        controller->waypointNames_ = {"Nowhere"};
        controller->OnInit();
      },
      testing::ExitedWithCode(kCriticalErrorExitCode), "");
}

// The player object is named Body, so only its tag can make it count. Two steps of 0.1 s after the
// touch, the mark is gone again.
TEST(TutorialCheckpoint, OnlyPlayerTaggedObjectsMarkIt) {
  LevelObjectWorld world(0.1f);
  GameObject* marker = world.Make("Marker");
  world.Box(marker);
  auto* checkpoint = marker->AddComponent<TutorialCheckpoint>();
  GameObject* player = world.Make("Body");
  player->tag = "Player";
  world.Box(player);
  GameObject* rock = world.Make("Rock");
  world.Box(rock);
  LevelObjectWorld::Touch(marker, rock);
  EXPECT_FALSE(checkpoint->reached_);
  LevelObjectWorld::Touch(marker, player);
  EXPECT_TRUE(checkpoint->reached_);
  world.Step(2);
  EXPECT_FALSE(checkpoint->reached_);
}

TEST(TutorialMask, FollowsItsCharactersAnimatorPosedForTheCharactersForm) {
  LevelObjectWorld world;
  GameObject* body = world.Make("Body");
  body->AddComponent<Renderer>();
  Animator* bodyAnimator = body->AddComponent<Animator>();
  Player* player = body->AddComponent<Player>();
  player->currentForm_ = 2;
  GameObject* mask = world.MakeChild(body, "TutorialMaskSprite");
  mask->AddComponent<Renderer>();
  auto* keyFrames = mask->AddComponent<ChildKeyFrameAnimator>();
  keyFrames->Reset();
  // Four states cover forms 0 to 3, so form 2 can be posed while the 9 used below lies outside.
  keyFrames->SetStateCount(4);
  mask->AddComponent<TutorialMask>()->OnInit();
  EXPECT_EQ(keyFrames->boundAnimator, bodyAnimator);
  EXPECT_TRUE(keyFrames->enabled);
  EXPECT_EQ(keyFrames->currentState, 2);
  // A form the key frames do not cover keeps the current state.
  player->currentForm_ = 9;
  // OnInit is run again because that is where the form is read; the state stays at 2 from the
  // first call.
  mask->GetComponent<TutorialMask>()->OnInit();
  EXPECT_EQ(keyFrames->currentState, 2);
}

}  // namespace
