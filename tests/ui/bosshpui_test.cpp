/*
 * Checks the boss bar's trailing fill and its saved text, then the cinematic bars that slide in
 * together. StepTrailingFill is driven directly with plain floats, so the fill needs no object or
 * scene. The cinematic test instead builds a handler with two children and steps it through
 * Deserialize, OnInit and Update, in that order. It also borrows the global step length and camera
 * zoom, and puts both back at the end.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "system/programstate.h"
#include "ui/bosshpui.h"
#include "ui/cinematicbarshandler.h"

namespace {

TEST(BossHPUI, TrailingFillFollowsAndLandsOnTheClampedTarget) {
  struct Case {
    float full;
    float partial;
    float rate;
    float expected;  // after many steps
    bool stops;
  };
  // Targets are clamped to 0..1: -0.2 lands on 0 and 1.4 on 1. With rate 0 the fill never leaves
  // 1, so it never stops.
  for (const Case& c : {Case{0.5f, 0.5f, 10.0f, 0.5f, true}, Case{-0.2f, 1.0f, 1000.0f, 0.0f, true},
                        Case{1.4f, 0.0f, 1000.0f, 1.0f, true}, Case{0.2f, 1.0f, 0.0f, 1.0f, false}}) {
    float partial = c.partial;
    float animating = 1.0f;
    // The cap of 2000 steps ends the loop for the rate 0 case, whose animating flag stays set.
    for (int i = 0; i < 2000 && animating != 0.0f; ++i) StepTrailingFill(c.full, partial, c.rate, animating, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(partial, c.expected) << c.full;
    EXPECT_EQ(animating == 0.0f, c.stops) << c.full;
  }
  // Equal fills stop in the very first step.
  float partial = 0.3f;
  float animating = 1.0f;
  StepTrailingFill(0.3f, partial, 5.0f, animating, 1.0f / 60.0f);
  EXPECT_EQ(animating, 0.0f);
  EXPECT_FLOAT_EQ(partial, 0.3f);
}

TEST(BossHPUI, BlockHoldsTheRightValueThenTheRendererBlock) {
  BossHPUI bar;
  bar.partialPercentRight_ = 0.25f;
  bar.colour_ = {1, 0, 0, 1};
  const std::string block = bar.Serialize();
  BossHPUI read;
  std::istringstream in(block.substr(block.find('\n') + 1));
  EXPECT_TRUE(read.Deserialize(in));
  EXPECT_FLOAT_EQ(read.partialPercentRight_, 0.25f);
  EXPECT_FLOAT_EQ(read.colour_.y, 0.0f);
  EXPECT_FLOAT_EQ(read.fullPercentRight_, 1.0f);  // not stored
}

TEST(CinematicBars, StopWhenBothArriveAndAMissingLowerBarStopsWithTheUpper) {
  const float savedStep = fixedDeltaTime;
  const float savedZoom = Camera::zoom;
  fixedDeltaTime = 0.5f;
  Camera::zoom = 1.0f;
  GameObject* handler = new GameObject("Bars");
  GameObject* upper = new GameObject("Upper");
  GameObject* lower = new GameObject("Lower");
  handler->transform.AddChild(upper);
  handler->transform.AddChild(lower);
  CinematicBarsHandler* bars = handler->AddComponent<CinematicBarsHandler>();
  // Traced with steps of 0.5: 15 gives 7.5 a step towards 10, and 30 gives 15 a step towards 20.
  // The final offsets of 72 and 144 are 10% and 20% of 720.
  std::istringstream in("10\n20\n15\n30\n");  // both pass their targets in the second step
  ASSERT_TRUE(bars->Deserialize(in));
  bars->OnInit();
  bars->mode_ = BarsMoveIn;
  bars->Update();
  EXPECT_EQ(bars->mode_, BarsMoveIn);
  bars->Update();
  EXPECT_EQ(bars->mode_, BarsIdle);
  EXPECT_FLOAT_EQ(upper->transform.globalPosition.y, 720.0f - 72.0f);
  EXPECT_FLOAT_EQ(lower->transform.globalPosition.y, -720.0f + 144.0f);
  EXPECT_FLOAT_EQ(upper->transform.globalScale.x, 1280.0f);

  // Without the second child only the upper bar counts.
  handler->transform.RemoveChild(&lower->transform);
  std::istringstream again("10\n90\n15\n20\n");
  bars->Deserialize(again);
  bars->OnInit();
  bars->mode_ = BarsMoveIn;
  bars->Update();
  bars->Update();
  EXPECT_EQ(bars->lowerBar_, nullptr);
  EXPECT_EQ(bars->mode_, BarsIdle);
  GameObject::DeleteTree(handler);
  // RemoveChild took this object out of the handler's tree, so it needs a deletion of its own.
  GameObject::DeleteTree(lower);
  fixedDeltaTime = savedStep;
  Camera::zoom = savedZoom;
}

}  // namespace
