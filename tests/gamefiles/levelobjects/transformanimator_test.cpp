/*
 * Checks how an animator component changes scale, rotation and position over fixed time steps.
 * Sine motion swings around the starting value, while continuous motion adds up from step to step.
 * The units differ: scale and acceleration count per step, rotation and velocity per second.
 * Settings are put in before InitAll, and a later OnInit starts the motion afresh.
 */
#include "gamefiles/levelobjects/transformanimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/levelobjectworld.h"

namespace {

TEST(TransformAnimator, SineScaleSwingsAroundTheStartScale) {
  LevelObjectWorld world(0.01f);
  GameObject* object = world.Make("Bob", {0, 0});
  object->transform.SetScale(2.0f, 2.0f);
  auto* animator = object->AddComponent<TransformAnimator>();
  animator->scale_ = true;
  animator->scaleSpeed_ = {1.0f, 1.0f};
  world.InitAll();
  float low = 10.0f, high = -10.0f;
  // 629 steps of 0.01 s are 6.29 s, just past the period, so the scale ends near 2 + sin(6.29) =
  // 2.007.
  for (int i = 0; i < 629; ++i) {  // one period of 2 pi seconds
    world.Step(1);
    low = std::fmin(low, object->transform.globalScale.x);
    high = std::fmax(high, object->transform.globalScale.x);
  }
  EXPECT_NEAR(low, 1.0f, 1e-3f);
  EXPECT_NEAR(high, 3.0f, 1e-3f);
  EXPECT_NEAR(object->transform.globalScale.x, 2.0f, 0.01f);
}

TEST(TransformAnimator, ContinuousChangesArePerStepForScaleAndPerSecondForRotation) {
  LevelObjectWorld world(0.5f);
  GameObject* object = world.Make("Spin");
  auto* animator = object->AddComponent<TransformAnimator>();
  animator->scale_ = true;
  animator->scaleMode_ = TransformContinuous;
  animator->scaleSpeed_ = {0.01f, 0.0f};
  animator->rotate_ = true;
  animator->rotateMode_ = TransformContinuous;
  animator->rotateSpeed_ = 90.0f;
  world.InitAll();
  world.Step(4);
  // Four steps add 4 * 0.01 whatever their length, while the rotation gains 90 * 4 * 0.5 = 180
  // degrees.
  EXPECT_NEAR(object->transform.globalScale.x, 1.04f, 1e-5f);
  EXPECT_NEAR(object->transform.globalRotation, 180.0f, 1e-4f);
}

TEST(TransformAnimator, ContinuousTranslationAcceleratesPerStepAndRestartsOnReinit) {
  LevelObjectWorld world(0.125f);
  GameObject* object = world.Make("Rock");
  auto* animator = object->AddComponent<TransformAnimator>();
  // The third flag turns translation on and the sixth line, 2, makes it continuous. The last two
  // lines are the acceleration and the velocity.
  std::istringstream in("0\n0\n1\n0\n0\n2\n0 0\n0.000000\n0 -1\n100 0\n");
  animator->Deserialize(in);
  world.InitAll();
  world.Step(2);
  EXPECT_NEAR(object->transform.globalPosition.x, 25.0f, 1e-4f);
  EXPECT_NEAR(object->transform.globalPosition.y, -0.375f, 1e-4f);  // -1 then -2, times 0.125
  // Stepping changes this field itself, so OnInit has to put back the value that was read.
  EXPECT_FLOAT_EQ(animator->initialVelocity_.y, -2.0f);
  animator->OnInit();  // a pooled copy made ready again
  EXPECT_FLOAT_EQ(animator->initialVelocity_.y, 0.0f);
  EXPECT_FLOAT_EQ(animator->initialVelocity_.x, 100.0f);
}

TEST(TransformAnimator, AnUnknownModeFromAFileFallsBackToSine) {
  TransformAnimator animator;
  // The fourth line is the scale mode; 7 is not a known one and is written back as 0.
  std::istringstream in("1\n0\n0\n7\n1\n2\n1 1\n0.000000\n0 0\n0 0\n");
  animator.Deserialize(in);
  EXPECT_EQ(animator.scaleMode_, TransformSine);
  EXPECT_EQ(animator.rotateMode_, TransformCosine);
  EXPECT_EQ(animator.Serialize(),
            "class TransformAnimator\n1\n0\n0\n0\n1\n2\n1.000000 1.000000\n0.000000\n0.000000 0.000000\n"
            "0.000000 0.000000\n");
}

}  // namespace
