/*
 * Checks scenery components by reading back the renderer, transform and animator values they leave
 * behind. The tests build objects by hand, set components up through Deserialize text or direct
 * field writes, then call OnInit, Update or world.Step themselves. The petal column tests share a
 * fixture that creates the two prefabs and a platform-driven column, from which the generator's
 * OnInit hangs the pieces. Camera::position, the static parallax settings and the random seed
 * outlive a single object, so their order of assignment matters.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "gamefiles/scenery/backgroundscroller.h"
#include "gamefiles/scenery/displayatheightcomponent.h"
#include "gamefiles/scenery/downwardpetalgenerator.h"
#include "gamefiles/levelobjects/flowermovingplatform.h"
#include "support/levelobjectworld.h"
#include "gamefiles/scenery/platformbloomingcontroller.h"
#include "support/prefabcopy.h"
#include "gamefiles/scenery/randomanimationstarter.h"
#include "graphics/camera.h"
#include "platform/random.h"

namespace {

TEST(BackgroundScroller, WrapsItsOffsetEveryTwoSecondsAtHalfSpeed) {
  LevelObjectWorld world(1.0f / 64.0f);  // exact steps
  GameObject* object = world.Make("Sky");
  Renderer* renderer = object->AddComponent<Renderer>();
  auto* scroller = object->AddComponent<BackgroundScroller>();
  std::istringstream in("0.500000\n");
  scroller->Deserialize(in);
  world.Step(128);
  EXPECT_NEAR(renderer->uvOffset_.x, 1.0f, 1e-5f);  // not yet above 1
  world.Step(1);
  EXPECT_NEAR(renderer->uvOffset_.x, 0.5f / 64.0f, 1e-5f);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.0f);
}

TEST(BackgroundParallaxScroller, FollowsTheCameraAndHoldsVWithinItsLimits) {
  LevelObjectWorld world;
  GameObject* object = world.Make("Backdrop");
  Renderer* renderer = object->AddComponent<Renderer>();
  auto* first = object->AddComponent<BackgroundParallaxScroller>();
  std::istringstream in("1.000000\n2.000000\n5 6\n0.1 0.2\n0.1 0.3\n");
  first->Deserialize(in);
  // A second scroller read later overwrites the shared values.
  BackgroundParallaxScroller second;
  std::istringstream later("3.000000\n4.000000\n10 20\n0.1 0.2\n0 0.5\n");
  second.Deserialize(later);
  // The vertical factor is static, so the later read changes it to 4 for both scrollers, while the
  // horizontal factor belongs to each object and stays 1.
  EXPECT_FLOAT_EQ(BackgroundParallaxScroller::scrollSpeedFactorY, 4.0f);
  EXPECT_FLOAT_EQ(first->scrollSpeedFactorX_, 1.0f);
  first->OnInit();

  Camera::position = {1000.0f, -10000.0f, 0.0f};
  world.Step(1);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.x, 0.1f - 0.1f);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.0f);  // held at the lower limit
  // The base position 10, 20 comes from the second scroller's text, not from the 5, 6 the first
  // one read. The camera position is subtracted from it, so a camera y of -10000 raises the
  // object.
  EXPECT_FLOAT_EQ(object->transform.globalPosition.x, 10.0f - 1000.0f);
  EXPECT_FLOAT_EQ(object->transform.globalPosition.y, 20.0f + 10000.0f);
  Camera::position = {0.0f, 10000.0f, 0.0f};
  world.Step(1);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.5f);  // and at the upper one
  // With both limits at 0 the range is a single value, so v drops from 0.5 to 0 although the
  // camera has not moved.
  BackgroundParallaxScroller::uvLimits = {0.0f, 0.0f};
  world.Step(1);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.0f);
  // The camera position is global and would carry over into whatever runs next in this process.
  Camera::position = {0.0f, 0.0f, 0.0f};
}

class PetalColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* flower = new GameObject("Flower", {0, 0}, 0.0f, {1.0f, 0.5f});
    flower->AddComponent<Renderer>();
    Animator* animator = flower->AddComponent<Animator>();
    animator->SetUp(3, 3, 1, 0.0f);
    for (int s = 0; s < 3; ++s) animator->DefineState(s, s + 1, s + 1, 1.0f, AnimationStyleNoLoop);
    flower->AddComponent<PlatformBloomingController>();
    flower->AddComponent<DisplayAtHeightComponent>();
    blooming = MakePrefabFrom(flower, "Resource Files\\Prefabs\\Flower.pfb");
    GameObject* stalk = new GameObject("Stalk");
    stalk->AddComponent<Renderer>();
    stalk->AddComponent<DisplayAtHeightComponent>();
    stalkPrefab = MakePrefabFrom(stalk, "Resource Files\\Prefabs\\Stalk.pfb");
  }
  // The column is created with new and not through world, so the fixture has to destroy it as well
  // as the two prefabs.
  void TearDown() override {
    GameObject::Destroy(column);
    delete blooming;
    delete stalkPrefab;
  }
  DownwardPetalGenerator* MakeColumn(bool atStart) {
    column = new GameObject("Column", {0.0f, atStart ? 0.0f : 3.5f});
    auto* platform = column->AddComponent<FlowerMovingPlatform>();
    // Both variants describe a travel of 3.5: from y 0 up to 3.5, or from 3.5 down to 0. Only the
    // starting end differs, which is what decides whether the pieces begin hidden or shown.
    std::istringstream in(std::string("class TriggeredMovingPlatform\n") + (atStart ? "1" : "0") +
                          "\n1.000000\n0 " + (atStart ? "3.5" : "0") + "\n");
    platform->Deserialize(in);
    auto* generator = column->AddComponent<DownwardPetalGenerator>();
    generator->Reset();
    // The prefabs must be in place before the caller runs OnInit, because that is when the pieces
    // are made from them.
    generator->bloomingPrefab_ = blooming;
    generator->stalkPrefab_ = stalkPrefab;
    return generator;
  }
  LevelObjectWorld world;
  Prefab* blooming = nullptr;
  Prefab* stalkPrefab = nullptr;
  GameObject* column = nullptr;
};

TEST_F(PetalColumnTest, ARiseOfThreeAndAHalfSpacingsHangsFourPiecesHiddenBelowTheGround) {
  MakeColumn(true)->OnInit();
  auto& pieces = column->transform.children;
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0]->owner->name, "Flower");
  EXPECT_EQ(pieces[1]->owner->name, "Stalk");
  EXPECT_EQ(pieces[2]->owner->name, "Flower");
  EXPECT_FLOAT_EQ(pieces[3]->globalPosition.y, -3.0f);
  auto* bloom = pieces[2]->owner->GetComponent<PlatformBloomingController>();
  EXPECT_FLOAT_EQ(bloom->lowerHeight_, 0.0f);
  EXPECT_FLOAT_EQ(bloom->upperHeight_, 0.5f);
  EXPECT_EQ(pieces[2]->owner->GetComponent<Animator>()->pendingState, 2);
  for (Transform* piece : pieces) EXPECT_FALSE(piece->owner->renderer->visible_);

  // The platform lifts the column: pieces above the ground line show, and flowers bloom.
  column->transform.SetPosition(0.0f, 2.5f);
  // Only the pieces are updated, so the platform cannot move the column away from the 2.5 set
  // above. Their global heights follow the parent: -1 becomes 1.5, -2 becomes 0.5 and -3 becomes
  // -0.5.
  for (Transform* piece : pieces) piece->owner->Update();
  EXPECT_TRUE(pieces[1]->owner->renderer->visible_);  // at y 1.5
  EXPECT_TRUE(pieces[2]->owner->renderer->visible_);  // at y 0.5
  EXPECT_FALSE(pieces[3]->owner->renderer->visible_);  // at y -0.5
  // At y 0.5 this flower is exactly at its upperHeight_, and its pending state has gone from 2,
  // set while hidden, to 1.
  EXPECT_EQ(pieces[2]->owner->GetComponent<Animator>()->pendingState, 1);
}

// Hung from y 3.5, the lowest of the four pieces is at 0.5, still above the display height of 0,
// so all are visible without any update.
TEST_F(PetalColumnTest, AColumnStartingAtTheFarEndStartsShownWithFlowersAtRest) {
  MakeColumn(false)->OnInit();
  auto& pieces = column->transform.children;
  ASSERT_EQ(pieces.size(), 4u);
  for (Transform* piece : pieces) EXPECT_TRUE(piece->owner->renderer->visible_);
  EXPECT_EQ(pieces[0]->owner->GetComponent<PlatformBloomingController>()->initialState_, 0);
  EXPECT_FLOAT_EQ(pieces[0]->owner->GetComponent<DisplayAtHeightComponent>()->height_, 0.0f);
}

TEST(RandomAnimationStarter, StartsAtARandomCellOfTheSheet) {
  LevelObjectWorld world;
  Platform::SeedRandom(42);
  const int expected = Platform::Random() % 12;
  // Seeding again makes the component draw the same number as the line above; any other draw
  // before OnInit would shift the sequence. The modulus 12 is the 4 by 3 sheet given to SetUp.
  Platform::SeedRandom(42);
  GameObject* object = world.Make("Grass");
  Animator* animator = object->AddComponent<Animator>();
  animator->SetUp(1, 4, 3, 0.0f);
  // A non-zero timer is set first so that the final check proves OnInit clears it.
  animator->frameTimer = 0.5f;
  object->AddComponent<RandomAnimationStarter>()->OnInit();
  EXPECT_EQ(animator->currentFrame, expected);
  EXPECT_FLOAT_EQ(animator->frameTimer, 0.0f);
}

}  // namespace
