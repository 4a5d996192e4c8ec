/*
 * Exercises the effect pools: OnInit builds one pool of sleeping copies per prefab entry, PlayAt
 * and PlayOn wake the first free copy and return its slot or -1, and VfxPlayer::Update puts a copy
 * back to sleep once its animation has stopped. The pools and the manager instance are static, so
 * each fixture test has to end with OnFree. The last test needs no world and checks how lists of
 * unequal length are read and written.
 */
#include "gamefiles/effects/vfxplayermanager.h"

#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "support/levelobjectworld.h"
#include "support/prefabcopy.h"
#include "gamefiles/effects/vfxplayer.h"
#include "graphics/camera.h"
#include "system/debugconsole.h"

namespace {

// Builds a prefab with two animation states that do not loop, so playback can end and release the
// copy. The caller owns the returned prefab.
Prefab* EffectPrefab(const std::string& name, vec2 scale, bool followCamScale) {
  GameObject* source = new GameObject(name, {0, 0}, 0.0f, scale);
  Animator* animator = source->AddComponent<Animator>();
  animator->SetUp(2, 2, 1, 0.0f);
  animator->DefineState(0, 1, 1, 1.0f, AnimationStyleNoLoop);
  animator->DefineState(1, 2, 2, 1.0f, AnimationStyleNoLoop);
  source->AddComponent<VfxPlayer>()->followCamScale_ = followCamScale;
  return MakePrefabFrom(source, "Resource Files\\Prefabs\\" + name + ".pfb");
}

class VfxPlayerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hit = EffectPrefab("HitEffect", {2.0f, 2.0f}, true);
    spark = EffectPrefab("SparkEffect", {1.0f, 1.0f}, false);
    manager = world.Make("Effects")->AddComponent<VfxPlayerManager>();
    manager->prefabCount_ = 3;
    // The three lists are parallel: entry i pairs a prefab with its pool size and the name used to
    // play it.
    manager->prefabs_ = {hit, nullptr, spark};
    manager->quantities_ = {3, 2, 1};
    manager->names_ = {"HitEffect", "Missing", "SparkEffect"};
  }
  void TearDown() override {
    // OnFree clears the static pools while the scene and the world still exist, because fixture
    // members are destroyed only after TearDown.
    manager->OnFree();
    delete hit;
    delete spark;
  }
  PoolScene scene;
  LevelObjectWorld world;
  Prefab* hit = nullptr;
  Prefab* spark = nullptr;
  VfxPlayerManager* manager = nullptr;
};

// The fixture has added the component but not called OnInit, so no instance is published and a
// play is refused with -1.
TEST_F(VfxPlayerManagerTest, WithoutAManagerEveryPlayFails) {
  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {0, 0}, 0), -1);
  EXPECT_FALSE(VfxPlayerManager::IsPlaying("HitEffect"));
}

TEST_F(VfxPlayerManagerTest, OverlappingPlaysTakeSlotsInOrderUntilThePoolIsBusy) {
  manager->OnInit();
  ASSERT_EQ(VfxPlayerManager::objectPools.size(), 3u);
  EXPECT_EQ(VfxPlayerManager::objectPools[1].size(), 0u);  // the entry without prefab keeps its place
  // Three copies of HitEffect, none for the missing prefab and one of SparkEffect make 3 + 0 + 1 =
  // 4 children.
  EXPECT_EQ(scene.Root()->transform.children.size(), 4u);
  EXPECT_FALSE(VfxPlayerManager::objectPools[0][0]->isActive);

  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {5, 6}, 1), 0);
  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {5, 6}, 1), 1);
  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {5, 6}, 1), 2);
  // With all three copies awake the fourth play is refused; a running effect is not cut short to
  // make room.
  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {5, 6}, 1), -1);
  EXPECT_EQ(VfxPlayerManager::PlayAt("Missing", {0, 0}, 0), -1);
  EXPECT_EQ(VfxPlayerManager::PlayAt("hiteffect", {0, 0}, 0), -1);
  EXPECT_EQ(VfxPlayerManager::PlayAt("SparkEffect", {0, 0}, 0), 0);
  EXPECT_TRUE(VfxPlayerManager::IsPlaying("HitEffect"));

  GameObject* first = VfxPlayerManager::objectPools[0][0];
  EXPECT_TRUE(first->isActive);
  EXPECT_FLOAT_EQ(first->transform.globalPosition.x, 5.0f);
  // The last argument of PlayAt picks the animation state, here 1.
  EXPECT_EQ(first->GetComponent<Animator>()->currentState, 1);

  // The animation ends: the copy sleeps and can be played again.
  first->GetComponent<Animator>()->playing = false;
  first->GetComponent<VfxPlayer>()->Update();
  EXPECT_FALSE(first->isActive);
  // Slots 1 and 2 are still playing, so the copy that has just gone to sleep is the one free slot.
  EXPECT_EQ(VfxPlayerManager::PlayAt("HitEffect", {1, 1}, 0), 0);
}

TEST_F(VfxPlayerManagerTest, FollowsItsTransformAndKeepsItsScreenSize) {
  manager->OnInit();
  GameObject* target = world.Make("Target", {100, 0});
  EXPECT_EQ(VfxPlayerManager::PlayOn("HitEffect", &target->transform, 0), 0);
  GameObject* copy = VfxPlayerManager::objectPools[0][0];
  EXPECT_FLOAT_EQ(copy->transform.globalPosition.x, 100.0f);
  Camera::zoom = 2.0f;
  target->transform.SetPosition(150.0f, 10.0f);
  // The copy follows in its own Update, so moving the target or changing the zoom has no effect on
  // it before this call.
  copy->GetComponent<VfxPlayer>()->Update();
  EXPECT_FLOAT_EQ(copy->transform.globalPosition.x, 150.0f);
  EXPECT_FLOAT_EQ(copy->transform.globalScale.x, 1.0f);  // rest scale 2 at zoom 2
  copy->GetComponent<Animator>()->playing = false;
  copy->GetComponent<VfxPlayer>()->Update();
  EXPECT_FALSE(copy->isActive);
  // Restoring the scale on sleep keeps the zoom of one play from carrying over into the next.
  EXPECT_FLOAT_EQ(copy->transform.globalScale.x, 2.0f);  // back at its rest scale
}

TEST_F(VfxPlayerManagerTest, FreeingEmptiesThePoolsAndForgetsTheManager) {
  manager->OnInit();
  EXPECT_EQ(VfxPlayerManager::instance, manager);
  manager->OnFree();
  EXPECT_EQ(VfxPlayerManager::instance, nullptr);
  EXPECT_TRUE(VfxPlayerManager::objectPools.empty());
  EXPECT_TRUE(VfxPlayerManager::componentPools.empty());
}

TEST(VfxPlayerManagerText, ListsAreFittedToTheCountAndReported) {
  VfxPlayerManager manager;
  debugConsoleLog.clear();
  // The count is 2, followed by three lists that each start with their own length: one prefab,
  // three quantities and one name. Fitting them to 2 pads the prefabs and names and drops the
  // quantity 6. A missing prefab or name is written back as None.
  std::istringstream in("2\n1\nNone\n3\n4\n5\n6\n1\nHitEffect\n");
  manager.Deserialize(in);
  EXPECT_EQ(manager.prefabs_.size(), 2u);
  EXPECT_EQ(manager.quantities_, std::vector<unsigned int>({4, 5}));
  EXPECT_EQ(manager.names_, std::vector<std::string>({"HitEffect", ""}));
  EXPECT_FALSE(debugConsoleLog.empty());
  EXPECT_EQ(manager.Serialize(), "class VfxPlayerManager\n2\n2\nNone\nNone\n2\n4\n5\n2\nHitEffect\nNone\n");
}

}  // namespace
