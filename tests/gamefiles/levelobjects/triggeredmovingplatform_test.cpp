/*
 * Checks platforms and doors that move or change when triggered, by counting fixed time steps
 * until they arrive. A test reads the settings from text, readies the world, calls Trigger and
 * compares positions or states after a known number of steps. The kinds answer a trigger during a
 * trip differently: the plain platform and the flower refuse, the log door turns back, and the
 * vine door refuses while it opens. The vine door does not travel; it switches its collider and
 * its animation instead.
 */
#include "gamefiles/levelobjects/triggeredmovingplatform.h"

#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "gamefiles/levelobjects/flowermovingplatform.h"
#include "support/levelobjectworld.h"
#include "gamefiles/levelobjects/logdoor.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "physics/rigidbody2d.h"

namespace {

// dt = 0.125 s keeps every sum exact.
template <class Kind>
Kind* ReadPlatform(LevelObjectWorld& world, vec2 at, const std::string& values) {
  GameObject* object = world.Make("Platform", at);
  // The collider has to exist before the platform is added and read, because a test expects the
  // platform to be registered on it even before InitAll.
  world.Box(object);
  Kind* platform = object->AddComponent<Kind>();
  std::istringstream in(values);
  platform->Deserialize(in);
  return platform;
}

TEST(TriggeredMovingPlatform, TravelsOncePerTriggerAndRefusesWhileMoving) {
  LevelObjectWorld world;
  // The values are the at-start flag, the trip time in seconds and the position to go to next.
  auto* platform = ReadPlatform<TriggeredMovingPlatform>(world, {0, 0}, "1\n1.000000\n100 50\n");
  EXPECT_EQ(platform->owner->collider->movable, platform);
  world.InitAll();
  world.Step(2);
  EXPECT_FLOAT_EQ(platform->transform->globalPosition.x, 0.0f);

  EXPECT_TRUE(platform->Trigger());
  world.Step(3);
  EXPECT_FALSE(platform->Trigger());
  // Three of eight steps cover 3 / 8 of 100 units. The refused trigger just before has not
  // disturbed the trip.
  EXPECT_NEAR(platform->transform->globalPosition.x, 37.5f, 1e-4f);
  world.Step(5);
  EXPECT_NEAR(platform->transform->globalPosition.x, 100.0f, 1e-4f);
  EXPECT_NEAR(platform->transform->globalPosition.y, 50.0f, 1e-4f);
  EXPECT_FALSE(platform->IsAtStart());
  EXPECT_FALSE(platform->moving_);
  // After arriving the platform rests until it is triggered again; extra steps must not carry it
  // past its goal.
  world.Step(3);
  EXPECT_NEAR(platform->transform->globalPosition.x, 100.0f, 1e-4f);

  EXPECT_TRUE(platform->Trigger());
  // The next position was swapped on arrival, so the same eight steps lead back to the origin.
  world.Step(8);
  EXPECT_NEAR(platform->transform->globalPosition.x, 0.0f, 1e-4f);
  EXPECT_TRUE(platform->IsAtStart());
  EXPECT_FLOAT_EQ(platform->GetDuration(), 1.0f);
}

TEST(TriggeredMovingPlatform, ReadAwayFromItsStartItsFirstTripGoesToNextPos) {
  LevelObjectWorld world;
  // The flag 0 says the platform is away from its start, so the position in the text is the start
  // itself. The trip of 0.5 s takes four steps.
  auto* platform = ReadPlatform<TriggeredMovingPlatform>(world, {200, 0}, "0\n0.500000\n0 0\n");
  world.InitAll();
  platform->Trigger();
  world.Step(4);
  EXPECT_NEAR(platform->transform->globalPosition.x, 0.0f, 1e-4f);
  EXPECT_TRUE(platform->IsAtStart());
}

TEST(TriggeredMovingPlatform, ZeroTripTimeArrivesInTheFirstStepAndTinyArrivalsAreDropped) {
  LevelObjectWorld world;
  // With no trip time there is no speed to work out beforehand; the whole distance is covered in
  // the step after the trigger.
  auto* jump = ReadPlatform<TriggeredMovingPlatform>(world, {0, 0}, "1\n0.000000\n40 0\n");
  EXPECT_FLOAT_EQ(jump->stepVelocity_.x, 0.0f);  // no division by a zero trip time
  world.InitAll();
  jump->Trigger();
  world.Step(1);
  EXPECT_NEAR(jump->transform->globalPosition.x, 40.0f, 1e-4f);
  EXPECT_FALSE(jump->moving_);

  // 0.03 units away at dt 0.125: speed 0.24, squared below 0.1, so the platform stays put.
  auto* near = ReadPlatform<TriggeredMovingPlatform>(world, {0, 0}, "1\n0.000000\n0.03 0\n");
  near->Trigger();
  world.Step(1);
  EXPECT_FLOAT_EQ(near->transform->globalPosition.x, 0.0f);
  // The trip still counts as made: the flag flips even though the position has not changed.
  EXPECT_FALSE(near->IsAtStart());
}

TEST(TriggeredMovingPlatform, CarriesItsRiderUntilTheRiderStopsTouching) {
  LevelObjectWorld world(0.01f);
  auto* platform = ReadPlatform<TriggeredMovingPlatform>(world, {0, 0}, "1\n1.000000\n100 0\n");
  RigidBody2D* body = world.Make("Rider")->AddComponent<RigidBody2D>();
  // Update is called directly, so each call is exactly 0.01 s and nothing else moves the rider.
  platform->Trigger();
  platform->SetRider(body);
  platform->Update();
  // The rider is given the platform's speed, 100 units in 1 s, rather than a change of position.
  EXPECT_NEAR(body->carriedVelocity.x, 100.0f, 1e-3f);
  platform->Update();  // 0.02 s since the last touch: still riding
  EXPECT_EQ(platform->rider_, body);
  // At 0.03 s without a new touch the rider is let go.
  platform->Update();
  EXPECT_EQ(platform->rider_, nullptr);
}

TEST(LogDoor, TriggeredMidWayTurnsBackOverTheDistanceCovered) {
  LevelObjectWorld world;
  auto* door = ReadPlatform<LogDoor>(world, {0, 0}, "class TriggeredMovingPlatform\n1\n1.000000\n0 80\n");
  world.InitAll();
  EXPECT_TRUE(door->Trigger());
  // The door covers 80 units in eight steps, 10 a step, so it is at 30 when it turns.
  world.Step(3);
  EXPECT_NEAR(door->transform->globalPosition.y, 30.0f, 1e-4f);
  EXPECT_TRUE(door->Trigger());  // never refuses
  // The way back runs at the same 10 a step, so it takes three steps from 30 and not the full
  // eight.
  world.Step(2);
  EXPECT_NEAR(door->transform->globalPosition.y, 10.0f, 1e-4f);
  world.Step(1);
  EXPECT_NEAR(door->transform->globalPosition.y, 0.0f, 1e-4f);
  EXPECT_FALSE(door->moving_);
  EXPECT_TRUE(door->IsAtStart());
}

TEST(LogDoor, AWrongEmbeddedLineKeepsThePlatformDefaults) {
  LevelObjectWorld world;
  // The type line does not match, so the flag 0 and the time 3 that follow it are not taken over.
  auto* door = ReadPlatform<LogDoor>(world, {5, 5}, "class Other\n0\n3.000000\n1 1\n");
  EXPECT_TRUE(door->atStart_);
  EXPECT_FLOAT_EQ(door->timeToMove_, 0.0f);
  EXPECT_EQ(door->Serialize(), "class LogDoor\nclass TriggeredMovingPlatform\n1\n0.000000\n0.000000 0.000000\n");
}

TEST(FlowerMovingPlatform, AnimatesLeavingArrivingAndReturning) {
  LevelObjectWorld world;
  // A trip of 0.25 s is two steps.
  auto* flower = ReadPlatform<FlowerMovingPlatform>(world, {0, 0}, "class TriggeredMovingPlatform\n1\n0.250000\n10 0\n");
  Animator* animator = flower->owner->AddComponent<Animator>();
  animator->SetUp(5, 5, 1, 0.0f);
  // One frame of 10 s per state keeps the animations from ending by themselves during the test.
  for (int state = 0; state < 5; ++state) animator->DefineState(state, state + 1, state + 1, 10.0f, AnimationStyleNoLoop);
  world.InitAll();
  EXPECT_TRUE(flower->Trigger());
  // The states run in a ring: 0 at rest, 1 leaving, 2 arrived, 3 returning, 4 back, and then 0
  // again.
  EXPECT_EQ(flower->animationState_, 1);
  EXPECT_EQ(animator->pendingState, 1);
  EXPECT_FALSE(flower->Trigger());
  world.Step(2);
  EXPECT_EQ(flower->animationState_, 2);
  flower->Trigger();
  EXPECT_EQ(flower->animationState_, 3);
  world.Step(2);
  EXPECT_EQ(flower->animationState_, 4);
  // The change from 4 to 0 waits for the animation to end and not for a time, so the end is forced
  // here.
  animator->playing = false;
  world.Step(1);
  EXPECT_EQ(flower->animationState_, 0);
}

// Sets up a vine door with three states: 0 closed, 1 opening over frames 1 to 5, and 2 closing on
// a single frame.
class VineDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* object = world.Make("Vine");
    collider = world.Box(object);
    animator = object->AddComponent<Animator>();
    animator->SetUp(3, 8, 1, 0.0f);
    animator->DefineState(0, 1, 1, 0.1f, AnimationStyleNoLoop);
    animator->DefineState(1, 1, 5, 0.1f, AnimationStyleNoLoop);
    animator->DefineState(2, 6, 6, 0.1f, AnimationStyleNoLoop);
    door = object->AddComponent<VineDoor>();
    // The changing time of 0.5 s is four steps.
    std::istringstream in("0.500000\n");
    door->Deserialize(in);
    world.InitAll();
  }
  LevelObjectWorld world;
  AABBCollider* collider = nullptr;
  Animator* animator = nullptr;
  VineDoor* door = nullptr;
};

TEST_F(VineDoorTest, OpensAfterTheChangingTimeAndRefusesWhileChanging) {
  // Frames 1 to 5 have four changes between them, so each lasts 0.5 / 4 = 0.125 s in place of the
  // 0.1 s set up. A single frame has no change to divide by and is left alone.
  EXPECT_FLOAT_EQ(animator->states[1].frameTime, 0.125f);  // 0.5 s over four frame changes
  EXPECT_FLOAT_EQ(animator->states[2].frameTime, 0.1f);    // one frame: kept
  EXPECT_TRUE(door->IsAtStart());
  EXPECT_TRUE(door->Trigger());
  EXPECT_EQ(animator->pendingState, 1);
  EXPECT_FALSE(door->Trigger());
  // 0.375 s have passed, one step short of the changing time.
  world.Step(3);
  EXPECT_TRUE(collider->enabled);  // an opening door still blocks
  world.Step(1);
  EXPECT_FALSE(collider->enabled);
  EXPECT_EQ(door->state_, VineDoor::Open);
  EXPECT_TRUE(door->Trigger());
  EXPECT_EQ(animator->pendingState, 2);
  // Closing takes the same four steps, after which the door blocks again and counts as at its
  // start.
  world.Step(4);
  EXPECT_TRUE(collider->enabled);
  EXPECT_TRUE(door->IsAtStart());
}

}  // namespace
