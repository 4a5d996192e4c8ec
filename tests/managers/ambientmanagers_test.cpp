/*
 * Tests the timer that paces ambient launches and the three managers that use it to send
 * butterflies, leaves and wisps out of fixed pools. A typical test resets a manager, sets its
 * prefabs and generation values, lets InitAll build the pools, and calls Update once with a tick
 * so short that many launches fall into one step. It then inspects the pooled components directly.
 * The pools are static and outlive a manager, so the fixture clears them after each test. Seeds
 * are fixed where a check depends on which random values come up.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "components/renderer.h"
#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "gamefiles/scenery/fallingleafcomponent.h"
#include "support/levelobjectworld.h"
#include "support/prefabcopy.h"
#include "gamefiles/scenery/risingwispcomponent.h"
#include "graphics/renderlayer.h"
#include "managers/backgroundbutterfliesmanager.h"
#include "managers/fallingleavesmanager.h"
#include "managers/generationtick.h"
#include "managers/risingwispsmanager.h"
#include "platform/random.h"

namespace {

// A tick of 0.2 is 12 steps of 1/60, but the timer must exceed it, so rounding decides between 12
// and 13 steps. Even at 13 steps each time, 60 steps hold four ticks: 13, 26, 39 and 52.
TEST(GenerationTick, TicksFallWhenTheTimerExceedsTheTickAndChanceGatesTheAttempts) {
  Platform::SeedRandom(7);
  float timer = 0.0f;
  int attempts = 0;
  std::vector<int> tickSteps;
  for (int step = 1; step <= 60; ++step) {
    // The callback does not know the step, so a changed count marks the steps in which a tick
    // fell.
    const int before = attempts;
    RunGenerationTicks(timer, 1.0f / 60.0f, 0.2f, 100, [&] { ++attempts; });
    if (attempts != before) tickSteps.push_back(step);
  }
  ASSERT_GE(tickSteps.size(), 4u);
  for (size_t i = 1; i < tickSteps.size(); ++i) {
    const int gap = tickSteps[i] - tickSteps[i - 1];
    EXPECT_TRUE(gap == 12 || gap == 13) << gap;
  }
  int never = 0;
  timer = 0.0f;
  // About 1200 ticks pass here (600 steps of 0.1 over a tick of 0.05), and a chance of 0 must turn
  // down each one.
  for (int step = 0; step < 600; ++step) RunGenerationTicks(timer, 0.1f, 0.05f, 0, [&] { ++never; });
  EXPECT_EQ(never, 0);
  // Several ticks in one step, and a tick of 0 never fires (nor hangs).
  int several = 0;
  timer = 0.0f;
  // Each tick takes its length off the timer: 1.0 goes to 0.7, 0.4 and 0.1, which no longer
  // exceeds 0.3, so three fire.
  RunGenerationTicks(timer, 1.0f, 0.3f, 100, [&] { ++several; });
  EXPECT_EQ(several, 3);
  timer = 0.0f;
  RunGenerationTicks(timer, 1.0f, 0.0f, 100, [&] { ++several; });
  EXPECT_EQ(several, 3);
}

TEST(GenerationTick, AQuarterChanceLaunchesOnAboutAQuarterOfTheTicks) {
  Platform::SeedRandom(3);
  float timer = 0.0f;
  int attempts = 0;
  for (int step = 0; step < 4000; ++step) RunGenerationTicks(timer, 1.0f, 0.5f, 25, [&] { ++attempts; });
  // 4000 seconds at a tick of 0.5 give about 8000 draws. The tolerance accepts roughly 1760 to
  // 2240 launches, wide enough for chance but not for a wrong percentage.
  EXPECT_NEAR(attempts / 8000.0, 0.25, 0.03);
}

// Gives each test a scene, a world stepping at 1/60 second and prefabs that it owns. TearDown runs
// while these members still exist, and it empties the static pools before deleting the prefabs
// their objects came from.
class AmbientTest : public ::testing::Test {
 protected:
  template <class Sprite>
  Prefab* SpritePrefab(const std::string& name, vec2 scale) {
    GameObject* source = new GameObject(name, {0, 0}, 0.0f, scale);
    // An alpha other than 1 lets the wisp test tell a restored prefab alpha from a plain reset to
    // opaque.
    source->AddComponent<Renderer>()->colour_.w = 0.8f;
    source->AddComponent<Sprite>();
    Prefab* prefab = MakePrefabFrom(source, "Resource Files\\Prefabs\\" + name + ".pfb");
    prefabs.push_back(prefab);
    return prefab;
  }
  void TearDown() override {
    BackgroundButterfliesManager::ClearPools();
    FallingLeavesManager::ClearPools();
    RisingWispsManager::ClearPools();
    for (Prefab* prefab : prefabs) delete prefab;
  }
  PoolScene scene;
  LevelObjectWorld world{1.0f / 60.0f};
  std::vector<Prefab*> prefabs;
};

TEST_F(AmbientTest, ButterfliesCrossTheSpanMirroredWhenFlyingRight) {
  Platform::SeedRandom(11);
  auto* manager = world.Make("Butterflies", {0.0f, 500.0f})->AddComponent<BackgroundButterfliesManager>();
  manager->Reset();
  manager->prefabs_ = {SpritePrefab<BackgroundButterflyComponent>("Butterfly", {2.0f, 3.0f}), nullptr};
  // Larger than the 33 or so launches, so the pool does not run out and some entries stay
  // inactive, which the loop below skips.
  manager->generation_.storageNumber = 40;
  manager->generation_.generationChance = 100;
  manager->generation_.generationTick = 0.0005f;  // about 33 launches in one step
  world.InitAll();
  ASSERT_EQ(BackgroundButterfliesManager::objectPools.size(), 1u);  // the empty entry is skipped
  manager->Update();
  bool sawLeft = false, sawRight = false;
  for (BackgroundButterflyComponent* butterfly : BackgroundButterfliesManager::componentPools[0]) {
    if (!butterfly->owner->isActive) continue;
    const vec2 at = butterfly->transform->globalPosition;
    EXPECT_LE(at.y, 500.0f);
    EXPECT_GT(at.y, 300.0f);
    // The side of the target tells the flight direction. The prefab faces left with a scale of 2,
    // so flying right needs -2.
    if (butterfly->targetX_ > at.x) {
      sawRight = true;
      EXPECT_FLOAT_EQ(butterfly->transform->globalScale.x, -2.0f);
      EXPECT_GT(butterfly->direction_.x, 0.0f);
    } else {
      sawLeft = true;
      EXPECT_FLOAT_EQ(butterfly->transform->globalScale.x, 2.0f);
      EXPECT_FLOAT_EQ(at.x, 300.0f);
    }
    EXPECT_GE(butterfly->speed_, 100.0f);
    EXPECT_LT(butterfly->speed_, 500.0f);
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawRight);
  // A butterfly ends once past its target.
  BackgroundButterflyComponent* one = BackgroundButterfliesManager::componentPools[0][0];
  // Slot 0 is set up by hand: at speed 60 and a step of 1/60 it moves 1 unit, from 0 past the
  // target at 0.5.
  one->owner->SetActive(true, true);
  one->transform->SetPosition(0.0f, 0.0f);
  one->direction_ = {1.0f, 0.0f};
  one->speed_ = 60.0f;
  one->targetX_ = 0.5f;
  one->LateUpdate();
  EXPECT_FALSE(one->owner->isActive);
}

TEST_F(AmbientTest, AFullPoolSkipsTheLaunch) {
  auto* manager = world.Make("Leaves", {0.0f, 0.0f})->AddComponent<FallingLeavesManager>();
  manager->Reset();
  manager->leafPrefab_ = SpritePrefab<FallingLeafComponent>("Leaf", {1.0f, 1.0f});
  manager->generation_.storageNumber = 2;
  manager->generation_.generationChance = 100;
  // About 16 ticks fall into the single step while the pool holds two leaves, so the later
  // launches find no free entry.
  manager->generation_.generationTick = 0.001f;
  world.InitAll();
  manager->Update();
  int active = 0;
  // Inactive leaves are not skipped, since both entries must have been launched. No seed is needed
  // because the ranges hold for any draw.
  for (FallingLeafComponent* leaf : FallingLeavesManager::componentPools[0]) {
    active += leaf->owner->isActive;
    EXPECT_LT(leaf->direction_.y, 0.0f);
    EXPECT_FLOAT_EQ(leaf->endHeight_, -200.0f);
    EXPECT_GE(leaf->transform->globalPosition.x, 0.0f);
    EXPECT_LT(leaf->transform->globalPosition.x, 300.0f);
  }
  EXPECT_EQ(active, 2);
}

TEST_F(AmbientTest, WispsRiseFadeAndComeBackWithTheirAlpha) {
  Platform::SeedRandom(5);
  auto* manager = world.Make("Wisps", {0.0f, 0.0f})->AddComponent<RisingWispsManager>();
  manager->Reset();
  manager->prefabs_ = {SpritePrefab<RisingWispComponent>("Wisp", {1.0f, 1.0f})};
  manager->generation_.storageNumber = 200;
  manager->generation_.generationChance = 100;
  manager->generation_.generationTick = 0.001f;
  world.InitAll();
  manager->Update();
  std::set<int> layers;
  for (RisingWispComponent* wisp : RisingWispsManager::componentPools[0]) {
    if (!wisp->owner->isActive) continue;
    layers.insert(wisp->owner->layerID);
    EXPECT_GE(wisp->targetHeight_, 100.0f);
    EXPECT_LE(wisp->targetHeight_, 200.0f);
  }
  // The set is sorted, so its ends are the lowest and highest layer drawn; the seed makes both
  // ends of the range turn up.
  EXPECT_EQ(*layers.begin(), -10);
  EXPECT_EQ(*layers.rbegin(), -6);

  RisingWispComponent* wisp = nullptr;
  for (RisingWispComponent* candidate : RisingWispsManager::componentPools[0])
    if (candidate->owner->isActive) wisp = candidate;
  ASSERT_NE(wisp, nullptr);
  ASSERT_NE(RenderManager::FindLayer(wisp->owner->layerID), nullptr);
  float lastY = wisp->transform->globalPosition.y;
  bool faded = false;
  // The limit of 600 steps, ten seconds, keeps a wisp that never ends from hanging the test.
  for (int step = 0; step < 600 && wisp->owner->isActive; ++step) {
    wisp->LateUpdate();
    // The step that ends the wisp is exempt from the rising check.
    if (wisp->owner->isActive) EXPECT_GT(wisp->transform->globalPosition.y, lastY);
    lastY = wisp->transform->globalPosition.y;
    faded |= wisp->phase_ == 1 && wisp->renderer_->colour_.w < 0.8f;
  }
  EXPECT_TRUE(faded);
  EXPECT_FALSE(wisp->owner->isActive);
  // The object goes back to the pool and is used again, so a faded alpha left on it would carry
  // into the next launch.
  EXPECT_FLOAT_EQ(wisp->renderer_->colour_.w, 0.8f);
  // Takes the pooled objects off the shared render layers before TearDown clears the pools, so no
  // layer keeps a pointer to them.
  for (RisingWispComponent* each : RisingWispsManager::componentPools[0])
    RenderManager::RemoveObjectFromLayer(each->owner, each->owner->layerID);
}

TEST_F(AmbientTest, PreloadStartsTheLevelWithWispsUnderWayAndIsUsedUp) {
  Platform::SeedRandom(9);
  auto* manager = world.Make("Wisps", {0.0f, 0.0f})->AddComponent<RisingWispsManager>();
  // The 0 is the prefab count, so the list is filled by hand after reading and before InitAll. The
  // final 2.0 is the preload time; with a tick of 0.2 and a chance of 100 it allows about ten
  // launches.
  std::istringstream in("300.000000\n200.000000\n100.000000\n0\n50\n0.200000\n100\n500.000000\n100.000000\n"
                        "1.000000\n0.500000\n-5\n-10\n2.000000\n");
  manager->Deserialize(in);
  manager->prefabs_ = {SpritePrefab<RisingWispComponent>("Wisp", {1.0f, 1.0f})};
  world.InitAll();
  // Update has not been called, so InitAll alone must have run the preload and used it up.
  EXPECT_LE(manager->preloadTime_, 0.0f);
  int risen = 0;
  for (RisingWispComponent* wisp : RisingWispsManager::componentPools[0])
    if (wisp->owner->isActive && wisp->transform->globalPosition.y > 0.0f) ++risen;
  EXPECT_GT(risen, 3);
  for (RisingWispComponent* each : RisingWispsManager::componentPools[0])
    RenderManager::RemoveObjectFromLayer(each->owner, each->owner->layerID);
}

TEST(AmbientText, ManagersWriteTheirFieldsInFileOrder) {
  RisingWispsManager wisps;
  wisps.Reset();
  EXPECT_EQ(wisps.Serialize(),
            "class RisingWispsManager\n300.000000\n200.000000\n100.000000\n0\n100\n0.200000\n25\n500.000000\n"
            "100.000000\n1.000000\n0.500000\n-5\n-10\n0.000000\n");
  BackgroundButterfliesManager butterflies;
  // The first line of the written form, with the class name, is not part of what Deserialize
  // reads. The prefab count comes before its names, and the entry "None" still takes a place in
  // the list.
  std::istringstream in("10.000000\n20.000000\n1\nNone\n-4\n0.100000\n50\n9\n3\n");
  butterflies.Deserialize(in);
  EXPECT_EQ(butterflies.prefabs_.size(), 1u);
  EXPECT_EQ(butterflies.generation_.storageNumber, 0);  // a negative storage number is none
  EXPECT_EQ(butterflies.minSpeed_, 3);
}

}  // namespace
