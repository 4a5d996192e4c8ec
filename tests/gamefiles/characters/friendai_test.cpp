/*
 * Sends a friendly walker along a list of named waypoints and checks which command each kind of
 * waypoint gives it, then how it dies and how it is saved. Route creates the waypoints and
 * initialises the walker, so it has to come before Touch, which hands the walker a contact with
 * one of them. No physics runs; the results are read from the walker's command, index and facing.
 */
#include "gamefiles/characters/friendai.h"

#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/waypointdata.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisioninfo.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {

class FriendAITest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 1.0f / 60.0f;
    walker = new GameObject("Friend", vec2{0.0f, 0.0f});
    walker->AddComponent<Renderer>();
    animator = walker->AddComponent<Animator>();
    animator->Reset();
    animator->SetUp(7, 7, 1, 0.02f);
    walker->AddComponent<RigidBody2D>();
    walker->AddComponent<AABBCollider>();
    friendAI = walker->AddComponent<FriendAI>();
    friendAI->Reset();
    friendAI->maxHp_ = 20.0f;
  }
  void TearDown() override {
    walker->Free();
    GameObject::DeleteTree(walker);
    // The waypoints are not children of the walker, so they are deleted one by one.
    for (GameObject* point : points) GameObject::DeleteTree(point);
    ForceManager::Clear();
  }
  // Waypoints named "WP0", "WP1", ... at the given x with the given actions.
  void Route(std::vector<std::pair<float, int>> route) {
    for (size_t i = 0; i < route.size(); ++i) {
      GameObject* point = new GameObject("WP" + std::to_string(i), vec2{route[i].first, 0.0f});
      point->AddComponent<AABBCollider>();
      point->AddComponent<WaypointData>()->action_ = route[i].second;
      // The walker knows its waypoints by name, so the entry is taken from the object itself. The
      // order of the list is the order of the route.
      friendAI->waypointNames_.push_back(point->name);
      points.push_back(point);
    }
    // Comes last, when the names are listed and the objects exist. An empty route still
    // initialises the walker.
    walker->Init();
  }
  void Touch(int index) {
    CollisionInfo info;
    info.self = walker->collider;
    info.other = points[index]->collider;
    friendAI->OnCollide(info);
  }

  GameObject* walker = nullptr;
  Animator* animator = nullptr;
  FriendAI* friendAI = nullptr;
  std::vector<GameObject*> points;
};

TEST_F(FriendAITest, WalkJumpWalkKeepsTheDirection) {
  // Action 0 walks on, 1 jumps and 2 stops. After the first contact the next waypoint, at x 100,
  // lies to the right, so the walker goes right.
  Route({{-10.0f, 0}, {100.0f, 1}, {200.0f, 0}, {300.0f, 2}});
  Touch(0);
  EXPECT_EQ(friendAI->command_, FriendCommand::WalkRight);
  Touch(2);  // not the current waypoint: ignored
  EXPECT_EQ(friendAI->waypointIndex_, 1);
  Touch(1);
  EXPECT_EQ(friendAI->command_, FriendCommand::JumpOnce);
  // The jump command lasts for one Update. Then the walk to the right returns and the index moves
  // on to 2.
  walker->Update();
  EXPECT_EQ(friendAI->command_, FriendCommand::WalkRight);
  EXPECT_EQ(friendAI->waypointIndex_, 2);
}

TEST_F(FriendAITest, StopTouchedAgainKeepsStanding) {
  Route({{50.0f, 2}, {100.0f, 0}});
  friendAI->command_ = FriendCommand::WalkRight;
  Touch(0);
  EXPECT_EQ(friendAI->command_, FriendCommand::Stand);
  // A stop does not advance the index, so this waypoint is still the current one and its contact
  // is handled again.
  Touch(0);
  EXPECT_EQ(friendAI->command_, FriendCommand::Stand);
  EXPECT_EQ(friendAI->waypointIndex_, 0);
}

TEST_F(FriendAITest, TurnAroundFlipsStopsAndMovesOn) {
  // Action 4 turns the facing from 1 to -1 and stands. Unlike a stop it also moves the index on.
  Route({{50.0f, 4}, {-100.0f, 0}});
  friendAI->facing_ = 1.0f;
  friendAI->command_ = FriendCommand::WalkRight;
  Touch(0);
  EXPECT_FLOAT_EQ(friendAI->facing_, -1.0f);
  EXPECT_EQ(friendAI->command_, FriendCommand::Stand);
  EXPECT_EQ(friendAI->waypointIndex_, 1);
}

TEST_F(FriendAITest, WalkOnTheLastWaypointStands) {
  Route({{50.0f, 0}});
  friendAI->command_ = FriendCommand::WalkRight;
  // The index goes to 1, which is past the only waypoint, so there is nothing left to walk to.
  Touch(0);
  EXPECT_EQ(friendAI->command_, FriendCommand::Stand);
  Touch(0);  // past the end: ignored
  EXPECT_EQ(friendAI->waypointIndex_, 1);
}

TEST_F(FriendAITest, OnlyDamageBeyondMaxHpKillsAndTheFadeLastsOneSecond) {
  Route({});
  // The text is a waypoint count of 0 and nothing more. It is read for the fade speed, and maxHp_
  // keeps its 20.
  std::istringstream in("0\n");
  friendAI->Deserialize(in);
  EXPECT_FLOAT_EQ(friendAI->fadeSpeed_, 1.0f);
  // Damage is taken off maxHp_ itself. 20 - 20 leaves 0, which is still alive; the next hit goes
  // below zero and kills.
  friendAI->TakeDamage(20.0f, nullptr, false);
  EXPECT_FLOAT_EQ(friendAI->maxHp_, 0.0f);
  EXPECT_NE(friendAI->command_, FriendCommand::Dead);
  friendAI->TakeDamage(1.0f, nullptr, false);
  EXPECT_EQ(friendAI->command_, FriendCommand::Dead);
  EXPECT_EQ(friendAI->state_, 6);
  EXPECT_EQ(animator->pendingState, 6);
  // Marks the death animation as finished, which the fade waits for. The loop repeats it after
  // each Update, in case the Update started the animation again.
  animator->playing = false;
  int steps = 0;
  while (walker->isActive && steps < 100) {
    walker->Update();
    animator->playing = false;
    ++steps;
  }
  EXPECT_FALSE(walker->isActive);
  // A fade of 1 per second takes 60 steps and one more to switch the walker off, give or take two
  // for rounding.
  EXPECT_NEAR(steps, 61, 2);
}

TEST_F(FriendAITest, TextRoundTrip) {
  friendAI->waypointNames_ = {"A", "B"};
  friendAI->moveForce_ = 300.0f;
  const std::string text = friendAI->Serialize();
  // The walker's own values come first, as a count and one name per line, and the base class adds
  // its block behind them. rfind with position 0 checks the start of the text alone.
  EXPECT_EQ(text.rfind("class FriendAI\n2\nA\nB\nclass PlatformerCharacter\n", 0), 0u);
  friendAI->waypointNames_.clear();
  friendAI->moveForce_ = 0.0f;
  // Deserialize starts behind the class line, so that line is cut off.
  std::istringstream in(text.substr(text.find('\n') + 1));
  EXPECT_TRUE(friendAI->Deserialize(in));
  EXPECT_EQ(friendAI->waypointNames_.size(), 2u);
  EXPECT_FLOAT_EQ(friendAI->moveForce_, 300.0f);
  EXPECT_FLOAT_EQ(friendAI->maxHp_, 20.0f);
}

}  // namespace
