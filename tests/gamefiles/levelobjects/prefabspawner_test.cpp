/*
 * Drives prefab spawners through fixed time steps and checks where copies appear, when they go
 * back to their pool, and how the settings read and write as text. The fixture makes one prefab
 * and box spawners that share it. A test sets a spawner up, calls InitAll to fill the pools, then
 * steps the world and looks at the live copies. The pools are static, so the fixture empties them
 * after each of its tests.
 */
#include "gamefiles/levelobjects/prefabspawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/levelobjectworld.h"
#include "support/prefabcopy.h"
#include "physics/circlecollider.h"
#include "system/errorlog.h"

namespace {

class PrefabSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override { rock = MakePrefabFrom(new GameObject("Rock"), "Resource Files\\Prefabs\\Rock.pfb"); }
  void TearDown() override {
    // The pools outlive a spawner, so they are emptied by hand, and before the prefab their copies
    // came from is deleted.
    PrefabSpawner::ClearPools();
    delete rock;
  }
  // A box spawner from (100, 0) to (400, 50).
  PrefabSpawner* MakeBoxSpawner(int count, float frequency, float lifetime, bool on = true) {
    GameObject* object = world.Make("Spawner", {250.0f, 25.0f});
    // The scale is the full size: 250 - 300 / 2 = 100 and 250 + 300 / 2 = 400 in x, 25 - 50 / 2 =
    // 0 and 25 + 50 / 2 = 50 in y.
    object->transform.SetScale(300.0f, 50.0f);
    world.Box(object);
    PrefabSpawner* spawner = object->AddComponent<PrefabSpawner>();
    spawner->prefab_ = rock;
    spawner->spawnCount_ = count;
    spawner->spawnFrequency_ = frequency;
    spawner->lifetime_ = lifetime;
    spawner->defaultOn_ = on;
    return spawner;
  }
  void StepSpawner(PrefabSpawner* spawner, int count) {
    for (int i = 0; i < count; ++i) world.Step(1);
  }
  PoolScene scene;
  // At 0.125 s a step, times such as 0.5 s and 2 s are whole numbers of steps with no rounding.
  LevelObjectWorld world{0.125f};
  Prefab* rock = nullptr;
};

TEST_F(PrefabSpawnerTest, ABoxWaveSpreadsOneCopyOverEachStrip) {
  PrefabSpawner* spawner = MakeBoxSpawner(3, 10.0f, 100.0f);
  world.InitAll();
  ASSERT_EQ(PrefabSpawner::objectPools.size(), 1u);
  EXPECT_EQ(PrefabSpawner::objectPools[0].size(), 30u);
  world.Step(1);
  ASSERT_EQ(spawner->liveCopies_.size(), 3u);
  // Three copies over 300 units give strips 100 wide: strip 1 runs from 200 up to but not
  // including 300.
  for (int strip = 0; strip < 3; ++strip) {
    const vec2 at = spawner->liveCopies_[strip].copy->transform.globalPosition;
    EXPECT_GE(at.x, 100.0f + strip * 100.0f);
    EXPECT_LT(at.x, 200.0f + strip * 100.0f);
    EXPECT_GE(at.y, 0.0f);
    EXPECT_LT(at.y, 50.0f);
    EXPECT_TRUE(spawner->liveCopies_[strip].copy->isActive);
  }
  // Eleven steps in all make 1.375 s, well short of the 10 s between waves.
  world.Step(10);  // the next wave waits for the frequency
  EXPECT_EQ(spawner->liveCopies_.size(), 3u);
}

TEST_F(PrefabSpawnerTest, CopiesLeaveAfterTheirLifetimeAndAreReused) {
  PrefabSpawner* spawner = MakeBoxSpawner(1, 0.5f, 2.0f);
  world.InitAll();
  world.Step(1);
  GameObject* first = spawner->liveCopies_[0].copy;
  // Lifetime 2 s at 0.125 s per step: out for 16 steps, put back in the 17th.
  world.Step(15);
  EXPECT_TRUE(first->isActive);
  world.Step(1);
  EXPECT_FALSE(first->isActive);
  // Waves leave at steps 1, 6, 11 and 16 (0.5 s of waiting, then the spawning step).
  EXPECT_EQ(spawner->liveCopies_.size(), 3u);
  // The next wave is due at step 21 and takes the copy put back in step 17.
  world.Step(4);
  bool reused = false;
  for (const auto& entry : spawner->liveCopies_) reused |= entry.copy == first;
  EXPECT_TRUE(reused);
}

TEST_F(PrefabSpawnerTest, SpawnersWithOnePrefabShareTheirPoolsAndOffSpawnersOnlyReport) {
  PrefabSpawner* a = MakeBoxSpawner(20, 100.0f, 100.0f);
  PrefabSpawner* b = MakeBoxSpawner(20, 100.0f, 100.0f);
  PrefabSpawner* off = MakeBoxSpawner(5, 0.0f, 1.0f, false);
  PrefabSpawner* none = MakeBoxSpawner(0, 0.0f, 1.0f);
  world.InitAll();
  // An off spawner and one with a count of zero add a pool too, so four spawners make four pools.
  EXPECT_EQ(PrefabSpawner::objectPools.size(), 4u);
  world.Step(1);
  EXPECT_EQ(a->liveCopies_.size(), 20u);
  EXPECT_EQ(b->liveCopies_.size(), 20u);  // ten of them from another spawner's pool
  EXPECT_TRUE(off->liveCopies_.empty());
  EXPECT_TRUE(none->liveCopies_.empty());
  EXPECT_FLOAT_EQ(off->boxMin_.x, 100.0f);  // the box is still refreshed
}

TEST_F(PrefabSpawnerTest, ACircleSpawnerAddsNewChildrenAroundItsCentre) {
  GameObject* object = world.Make("Spawner", {0.0f, 0.0f});
  object->AddComponent<CircleCollider>();
  PrefabSpawner* spawner = object->AddComponent<PrefabSpawner>();
  spawner->prefab_ = rock;
  spawner->spawnCount_ = 2;
  spawner->spawnFrequency_ = 1.0f;
  spawner->defaultOn_ = true;
  world.InitAll();
  // The type of the collider on the object picks the mode.
  EXPECT_EQ(spawner->mode_, PrefabSpawner::CircleMode);
  world.Step(1);
  // In this mode the copies hang under the spawner's own object, so they are counted as its
  // children.
  ASSERT_EQ(object->transform.children.size(), 2u);
  EXPECT_EQ(spawner->circleSpawnCount_, 2);
  const vec2 at = object->transform.children[0]->globalPosition;
  // Each axis is checked alone, which bounds the copy to the square around the circle, with a
  // little room for rounding.
  EXPECT_LE(std::fabs(at.x), spawner->radius_ + 1e-4f);
  EXPECT_LE(std::fabs(at.y), spawner->radius_ + 1e-4f);
}

TEST(PrefabSpawnerDeathTest, ASpawnerWithoutColliderEndsTheProgram) {
  EXPECT_EXIT(
      {
        LevelObjectWorld world;
        world.Make("Spawner")->AddComponent<PrefabSpawner>();
        world.InitAll();
      },
      testing::ExitedWithCode(kCriticalErrorExitCode), "");
}

TEST(PrefabSpawnerText, RoundTripsAndCutsAnAbsurdSpawnCount) {
  PrefabSpawner spawner;
  // The sixth line is the spawn count, cut from 99999999 to 1000 on reading, and the last is the
  // lifetime.
  std::istringstream in("1\n-5 -5\n5 5\n2.000000\n0.500000\n99999999\n0\nNone\n3.000000\n");
  spawner.Deserialize(in);
  EXPECT_TRUE(spawner.defaultOn_);
  EXPECT_EQ(spawner.spawnCount_, 1000);
  EXPECT_FLOAT_EQ(spawner.lifetime_, 3.0f);
  // The cut count is what gets written, so the larger number is gone after one load and save.
  EXPECT_EQ(spawner.Serialize(),
            "class PrefabSpawner\n1\n-5.000000 -5.000000\n5.000000 5.000000\n2.000000\n0.500000\n1000\n0\nNone\n"
            "3.000000\n");
}

}  // namespace
