/*
 * Drives one BasicEnemy through its life: text and clone, initialisation, hits, death and fade,
 * sightings, possession and attacks. EnemyFixture supplies the enemy with its body, animator,
 * attack region and a target; after world.Init() the tests change fields or call methods and look
 * at currentState_, state_ and the animation. The figures rest on the fixture's values, such as
 * damage 7, chase speed 250 and death once damageTaken_ reaches 30.
 */
#include "gamefiles/characters/basicenemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "enemyfixture.h"
#include "gamefiles/characters/enemyaggrostate.h"
#include "gamefiles/characters/mask.h"
#include "objects/serialization.h"

namespace {

class BasicEnemyTest : public ::testing::Test {
 protected:
  EnemyFixture world;
  BasicEnemy* enemy = world.enemy;
};

TEST_F(BasicEnemyTest, TextRoundTripKeepsEveryValueInOrder) {
  enemy->unusedStrings_ = {"a", "b"};
  enemy->unusedFloat_ = 4.5f;
  enemy->attackDelay_ = 0.25f;
  enemy->playerFaced_ = true;
  enemy->leftLimit_ = -40.0f;
  enemy->rightLimit_ = 80.0f;
  enemy->targets_ = {Tag("Player"), Tag("Mask")};
  const std::string text = enemy->Serialize();
  // The string list is written as its count and then one line per entry; the 7 after unusedFloat_
  // is damage_.
  EXPECT_EQ(text.rfind("class BasicEnemy\n2\na\nb\n4.500000\n7.000000\n", 0), 0u);

  GameObject* other = new GameObject("Other");
  BasicEnemy* copy = other->AddComponent<BasicEnemy>();
  // The class line is cut off, because Deserialize starts at the first value.
  std::istringstream in(text.substr(text.find('\n') + 1));
  EXPECT_TRUE(copy->Deserialize(in));
  EXPECT_EQ(copy->unusedStrings_, enemy->unusedStrings_);
  EXPECT_FLOAT_EQ(copy->damage_, 7.0f);
  EXPECT_FLOAT_EQ(copy->aggroCooldown_, 2.0f);
  EXPECT_FLOAT_EQ(copy->chaseSpeed_, 250.0f);
  ASSERT_EQ(copy->targets_.size(), 2u);
  EXPECT_EQ(copy->targets_[1].name, "Mask");
  EXPECT_FLOAT_EQ(copy->attackDelay_, 0.25f);
  EXPECT_TRUE(copy->playerFaced_);
  EXPECT_FALSE(copy->playerFaceless_);
  EXPECT_FLOAT_EQ(copy->leftLimit_, -40.0f);
  EXPECT_FLOAT_EQ(copy->rightLimit_, 80.0f);
  GameObject::DeleteTree(other);
}

TEST_F(BasicEnemyTest, BadLineKeepsTheValueAndStopsTheBlock) {
  // 0 is an empty string list, 1.0 goes to unusedFloat_, and fish fails as damage_, so damage_
  // keeps 7 and the 3.0 behind it is left unapplied.
  std::istringstream in("0\n1.0\nfish\n3.0\n");
  EXPECT_FALSE(enemy->Deserialize(in));
  EXPECT_FLOAT_EQ(enemy->unusedFloat_, 1.0f);
  EXPECT_FLOAT_EQ(enemy->damage_, 7.0f);
  EXPECT_FLOAT_EQ(enemy->patrolRandomTimeMin_, 1.0f);
}

TEST_F(BasicEnemyTest, CloneCopiesSettingsButNoStates) {
  // The states belong to the original, so the copy must start with null pointers rather than share
  // them.
  std::unique_ptr<BasicEnemy> copy(dynamic_cast<BasicEnemy*>(enemy->Clone()));
  EXPECT_FLOAT_EQ(copy->chaseSpeed_, 250.0f);
  EXPECT_EQ(copy->patrolState_, nullptr);
  EXPECT_EQ(copy->aggroState_, nullptr);
  EXPECT_EQ(copy->currentState_, nullptr);
  EXPECT_NE(enemy->patrolState_, nullptr);
}

TEST_F(BasicEnemyTest, InitStartsPatrollingWithoutEnterAndJoinsTheLists) {
  // 999 is a marker: had the patrol state's enter step run and set a speed, it would be gone.
  world.body->maxSpeed.x = 999.0f;
  world.Init();
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  EXPECT_FLOAT_EQ(world.body->maxSpeed.x, 999.0f);
  EXPECT_FLOAT_EQ(enemy->attackTimer_, 1.0f);
  EXPECT_TRUE(enemy->canAttack_);
  EXPECT_EQ(enemy->attackRegion_, world.region);
  EXPECT_FLOAT_EQ(world.region->damage_, 7.0f);
  EXPECT_FALSE(world.regionObject->collider->enabled);
  ASSERT_FALSE(BasicEnemyList.empty());
  EXPECT_EQ(BasicEnemyList.back(), enemy);
  world.enemyObject->Free();
  EXPECT_TRUE(std::find(BasicEnemyList.begin(), BasicEnemyList.end(), enemy) ==
              BasicEnemyList.end());
  EXPECT_TRUE(std::find(PlatformerCharacterList.begin(), PlatformerCharacterList.end(),
                        static_cast<PlatformerCharacter*>(enemy)) ==
              PlatformerCharacterList.end());
}

TEST_F(BasicEnemyTest, ExternallyDrivenEnemyHasNoState) {
  enemy->externallyDriven_ = true;
  world.Init();
  EXPECT_EQ(enemy->currentState_, nullptr);
}

// The flash starts at 10 points in one hit: 9.99 stays below it, and the total of 19.99 stays
// below the 30 that kill.
TEST_F(BasicEnemyTest, BigHitsFlashSmallOnesDoNot) {
  world.Init();
  enemy->TakeDamage(9.99f, nullptr, false);
  EXPECT_FALSE(world.animator->flashing);
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);  // no source: no chase
  enemy->TakeDamage(10.0f, world.target, false);
  EXPECT_TRUE(world.animator->flashing);
  EXPECT_FLOAT_EQ(world.animator->flashDuration, 0.2f);
  EXPECT_EQ(enemy->currentState_, enemy->aggroState_);
  EXPECT_EQ(enemy->targetGO_, world.target);
  EXPECT_TRUE(enemy->aggro_);
  EXPECT_FALSE(enemy->dead_);
}

TEST_F(BasicEnemyTest, KillingHitDiesProvokesAndIgnoresLaterHits) {
  world.Init();
  // A position other than the origin shows that deathPosition_ was recorded when the hit killed.
  world.enemyObject->transform.SetPosition(12.0f, 34.0f);
  enemy->TakeDamage(30.0f, world.target, false);
  EXPECT_TRUE(enemy->dead_);
  EXPECT_FALSE(enemy->canAttack_);
  EXPECT_FLOAT_EQ(enemy->deathPosition_.x, 12.0f);
  EXPECT_FLOAT_EQ(enemy->deathPosition_.y, 34.0f);
  EXPECT_EQ(enemy->currentState_, enemy->aggroState_);  // the source provokes even now
  enemy->TakeDamage(5.0f, nullptr, false);
  EXPECT_FLOAT_EQ(enemy->damageTaken_, 30.0f);
}

TEST_F(BasicEnemyTest, DeathAnimationThenTenStepFade) {
  world.Init();
  // 25 already taken plus 5 reaches 30, so a small hit is enough to kill.
  enemy->damageTaken_ = 25.0f;
  enemy->TakeDamage(5.0f, nullptr, false);  // below 10: no flash to hold the colour
  world.Step();
  EXPECT_EQ(enemy->currentAnimation_, EnemyAnimation::Death);
  world.animator->playing = false;  // the death animation has ended
  Renderer* renderer = world.enemyObject->renderer;
  int steps = 0;
  while (world.enemyObject->isActive && steps < 20) {
    world.Step();
    // Cleared after each step so that an animation the step may have started does not hold up the
    // fade; the limit of 20 ends the loop if the object stays active.
    world.animator->playing = false;
    ++steps;
  }
  EXPECT_FALSE(world.enemyObject->isActive);
  EXPECT_LE(renderer->GetColour().w, 0.0f);
  EXPECT_GE(steps, 10);
  EXPECT_LE(steps, 12);
}

// 29 leaves the enemy alive and 1 more makes 30. Unlike with TakeDamage, a hit after death is
// still added, giving 31.
TEST_F(BasicEnemyTest, DirectDamageKillsWithoutTestingDeath) {
  world.Init();
  enemy->TakeDirectDamage(29.0f);
  EXPECT_FALSE(enemy->dead_);
  enemy->TakeDirectDamage(1.0f);
  EXPECT_TRUE(enemy->dead_);
  EXPECT_EQ(enemy->currentState_, enemy->dyingState_);
  enemy->TakeDirectDamage(1.0f);
  EXPECT_FLOAT_EQ(enemy->damageTaken_, 31.0f);
}

TEST_F(BasicEnemyTest, SightingsChaseOnceAndIgnoreAMergedMask) {
  world.Init();
  GameObject* maskHolder = new GameObject("Mask");
  GameObject& maskObject = *maskHolder;
  Mask* mask = maskObject.AddComponent<Mask>();
  mask->merged_ = true;
  enemy->OnTargetSighted(&maskObject, "Mask");
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  // A nonzero state_ shows that starting the chase puts it back to 0.
  enemy->state_ = 1;
  enemy->OnTargetSighted(world.target, "Player");
  EXPECT_EQ(enemy->currentState_, enemy->aggroState_);
  EXPECT_EQ(enemy->state_, 0);
  EXPECT_FLOAT_EQ(world.body->maxSpeed.x, 250.0f);
  enemy->OnTargetSighted(&maskObject, "Mask");  // not patrolling: ignored
  EXPECT_EQ(enemy->targetGO_, world.target);
  GameObject::DeleteTree(maskHolder);
}

// With externallyDriven_ set and no current state, the test's own state_ values stand. 1 plays
// Walk; 4 straight after it keeps Walk, while 4 after two steps in 3 plays Land.
TEST_F(BasicEnemyTest, LandingAnimationOnlyAfterAFall) {
  world.Init();
  enemy->externallyDriven_ = true;
  enemy->currentState_ = nullptr;
  enemy->state_ = 1;
  world.Step();
  EXPECT_EQ(enemy->currentAnimation_, EnemyAnimation::Walk);
  enemy->state_ = 4;
  world.Step();
  EXPECT_EQ(enemy->currentAnimation_, EnemyAnimation::Walk);
  enemy->state_ = 3;
  world.Step(2);
  enemy->state_ = 4;
  world.Step();
  EXPECT_EQ(enemy->currentAnimation_, EnemyAnimation::Land);
}

TEST_F(BasicEnemyTest, PossessAndReleaseChooseTheNextState) {
  world.Init();
  enemy->Possess();
  EXPECT_TRUE(enemy->faced_);
  EXPECT_EQ(enemy->currentState_, nullptr);
  EXPECT_FLOAT_EQ(world.body->maxSpeed.x, 250.0f);
  EXPECT_TRUE(enemy->canAttack_);
  enemy->Release();
  EXPECT_FALSE(enemy->faced_);
  // Not aggressive before the release, so it is stunned; with aggro_ set it goes straight back to
  // the chase.
  EXPECT_EQ(enemy->currentState_, enemy->stunnedState_);

  enemy->Possess();
  enemy->aggro_ = true;
  enemy->Release();
  EXPECT_EQ(enemy->currentState_, enemy->aggroState_);
}

TEST_F(BasicEnemyTest, ReleasedDeadBodyKeepsDying) {
  world.Init();
  enemy->Possess();
  // aggro_ alone would lead to the chase on release, so this shows that death takes precedence.
  enemy->aggro_ = true;
  enemy->TakeDamage(30.0f, nullptr, false);
  enemy->Release();
  EXPECT_EQ(enemy->currentState_, enemy->dyingState_);
  EXPECT_FALSE(enemy->canAttack_);
}

TEST_F(BasicEnemyTest, StartAttackArmsTheRegionAndBusiesTheEnemy) {
  world.Init();
  enemy->StartAttack(0);
  EXPECT_EQ(enemy->state_, 5);
  EXPECT_FALSE(enemy->canAttack_);
  EXPECT_TRUE(world.region->armed_);
  EXPECT_FLOAT_EQ(world.region->offset_.y, 100.0f);
  // Without a current state nothing replaces state_ 5 before the animation is chosen.
  enemy->currentState_ = nullptr;
  world.Step();
  EXPECT_EQ(enemy->currentAnimation_, EnemyAnimation::UpwardAttack);
  EXPECT_TRUE(enemy->busy_);
  world.animator->playing = false;
  enemy->state_ = 0;
  enemy->attackTimer_ = 0.0f;
  world.Step();
  EXPECT_FALSE(enemy->busy_);
  EXPECT_TRUE(enemy->canAttack_);  // the end of the attack animation re-arms
}

}  // namespace

namespace {

// With no body or other components, Reset and Init leave the state pointers null, yet damage is
// still counted and can kill.
TEST(BasicEnemyWithoutBody, ResetSkipsTheStatesInsteadOfEndingTheProgram) {
  GameObject* bare = new GameObject("Bare");
  BasicEnemy* enemy = bare->AddComponent<BasicEnemy>();
  enemy->Reset();
  EXPECT_EQ(enemy->patrolState_, nullptr);
  bare->Init();
  EXPECT_EQ(enemy->currentState_, nullptr);
  enemy->TakeDamage(100.0f, nullptr, false);
  EXPECT_TRUE(enemy->dead_);
  bare->Free();
  GameObject::DeleteTree(bare);
}

}  // namespace
