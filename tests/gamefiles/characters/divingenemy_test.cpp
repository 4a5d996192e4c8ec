/*
 * Checks a DivingEnemy that has a body, an animator and an attack region but no states: how it
 * takes hits, dies and fades, copies its settings and reacts to a sighted player. SetUp gives it
 * 25 health and 4 damage and attaches the region before Init, which links the two; the tests then
 * call it directly and step it with Update at 60 steps a second.
 */
#include "gamefiles/characters/divingenemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {

class DivingEnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 1.0f / 60.0f;
    object = new GameObject("Diver");
    object->AddComponent<Renderer>();
    animator = object->AddComponent<Animator>();
    animator->Reset();
    object->AddComponent<RigidBody2D>();
    object->AddComponent<AABBCollider>();
    diver = object->AddComponent<DivingEnemy>();
    diver->Reset();
    diver->maxHp_ = 25.0f;
    diver->damage_ = 4.0f;
    regionObject = new GameObject("Region");
    regionObject->AddComponent<AABBCollider>();
    region = regionObject->AddComponent<CharacterAttackRegion>();
    object->transform.AddChild(regionObject);
    object->Init();
  }
  void TearDown() override {
    // Free comes before the delete, so the enemy can leave whatever it joined in Init while its
    // objects still exist.
    object->Free();
    GameObject::DeleteTree(object);
    ForceManager::Clear();
  }
  GameObject* object = nullptr;
  GameObject* regionObject = nullptr;
  Animator* animator = nullptr;
  DivingEnemy* diver = nullptr;
  CharacterAttackRegion* region = nullptr;
};

TEST_F(DivingEnemyTest, SecondHitWithinTheCooldownIsIgnored) {
  diver->TakeDamage(5.0f, nullptr, false);
  diver->TakeDamage(5.0f, nullptr, false);
  EXPECT_FLOAT_EQ(diver->damageTaken_, 5.0f);
  // 60 steps make one second; the 61st goes past the cooldown even if the sums round down.
  for (int i = 0; i < 61; ++i) object->Update();
  diver->TakeDamage(5.0f, nullptr, false);
  EXPECT_FLOAT_EQ(diver->damageTaken_, 10.0f);
}

TEST_F(DivingEnemyTest, AfterTheKillingHitEveryHitIsIgnored) {
  diver->TakeDamage(30.0f, nullptr, false);
  EXPECT_TRUE(diver->dead_);
  // Two seconds outlast the cooldown, so only death can be the reason the next hit is ignored.
  for (int i = 0; i < 120; ++i) object->Update();
  diver->TakeDamage(5.0f, nullptr, false);
  EXPECT_FLOAT_EQ(diver->damageTaken_, 30.0f);
}

TEST_F(DivingEnemyTest, BigHitFlashesForOneSecond) {
  // 10 in one hit is enough to flash, and stays under the 25 that kill.
  diver->TakeDamage(10.0f, nullptr, false);
  EXPECT_TRUE(animator->flashing);
  EXPECT_FLOAT_EQ(animator->flashDuration, 1.0f);
}

// A copy (a prefab dropped into a scene) keeps the settings but none of the original's links.
TEST_F(DivingEnemyTest, CloneKeepsTheSettingsAndTextRoundTrips) {
  std::unique_ptr<DivingEnemy> copy(dynamic_cast<DivingEnemy*>(diver->Clone()));
  EXPECT_FLOAT_EQ(copy->damage_, 4.0f);
  EXPECT_FLOAT_EQ(copy->maxHp_, 25.0f);
  EXPECT_EQ(copy->attackRegion_, nullptr);
  EXPECT_EQ(copy->Serialize(), diver->Serialize());
  const std::string text = diver->Serialize();
  // Only the values are passed on; the class line is cut off first.
  std::istringstream in(text.substr(text.find('\n') + 1));
  EXPECT_TRUE(copy->Deserialize(in));
  EXPECT_FLOAT_EQ(copy->damage_, 4.0f);
}

TEST_F(DivingEnemyTest, PossessedAttackArmsItsRegion) {
  EXPECT_EQ(diver->attackRegion_, region);
  EXPECT_FLOAT_EQ(region->damage_, 4.0f);
  diver->Possess();
  EXPECT_TRUE(diver->faced_);
  EXPECT_TRUE(diver->canAttack_);
  diver->Release();
  EXPECT_EQ(diver->currentState_, nullptr);  // no states: stays idle
}

TEST_F(DivingEnemyTest, FadeEndsByDeactivating) {
  diver->TakeDamage(30.0f, nullptr, false);
  animator->playing = false;
  int steps = 0;
  while (object->isActive && steps < 20) {
    object->Update();
    // Cleared in each round so that no running animation holds back the fade; 20 steps bound the
    // loop.
    animator->playing = false;
    ++steps;
  }
  EXPECT_FALSE(object->isActive);
  EXPECT_FALSE(object->GetComponent<AABBCollider>()->enabled);
}

TEST_F(DivingEnemyTest, PlayerSightingCountsByTheFacedSettings) {
  GameObject* playerObject = new GameObject("Player");
  Player* player = playerObject->AddComponent<Player>();
  // Only a player with a face counts with these two settings, so the same sighting is ignored
  // first and provokes once faced_ is set.
  diver->playerFaceless_ = false;
  diver->playerFaced_ = true;
  player->faced_ = false;
  diver->OnTargetSighted(playerObject, "Player");
  EXPECT_FALSE(diver->aggro_);
  player->faced_ = true;
  diver->OnTargetSighted(playerObject, "Player");
  EXPECT_TRUE(diver->aggro_);
  EXPECT_EQ(diver->targetGO_, playerObject);
  GameObject::DeleteTree(playerObject);
}

}  // namespace
