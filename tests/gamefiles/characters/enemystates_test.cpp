/*
 * Checks how an enemy changes between patrol, chase, attack and stun, when its attack region is
 * live, and what its line of sight reports. A test starts with an initialised enemy on patrol,
 * sets timers and flags by hand, and calls Update on the current state or LateUpdate on the
 * region. The animator and physics therefore do not take part, and time is counted in steps of
 * 1/60 s.
 */
#include <gtest/gtest.h>

#include "enemyfixture.h"
#include "gamefiles/characters/ailineofsight.h"
#include "gamefiles/characters/enemyaggrostate.h"
#include "gamefiles/characters/enemypatrolstate.h"
#include "gamefiles/characters/enemystunnedstate.h"
#include "physics/collisioninfo.h"

namespace {

class EnemyStatesTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Init(); }
  // The target is moved before it is reported, because the report starts the chase and the next
  // Update works from the new position.
  void Chase(vec2 targetPosition) {
    world.target->transform.SetPosition(targetPosition);
    enemy->OnTargetSighted(world.target, "Player");
  }
  // static_cast checks nothing, so both helpers rely on the enemy's state pointers having these
  // types.
  EnemyAggroState* Aggro() { return static_cast<EnemyAggroState*>(enemy->aggroState_); }
  EnemyPatrolState* Patrol() { return static_cast<EnemyPatrolState*>(enemy->patrolState_); }

  EnemyFixture world;
  // Must stay below world: members are initialised in order, and this copies a pointer that the
  // world's constructor fills.
  BasicEnemy* enemy = world.enemy;
};

TEST_F(EnemyStatesTest, TargetAboveWithinRangeGetsTheUpwardAttackLevelOneTheForward) {
  struct Case {
    vec2 target;
    int phase;
    int kind;
  };
  // The enemy stands at the origin and its range is 150. A target at (0, 100) is straight above
  // and gives phase 3 and kind 0; one at (100, 0) is level and gives phase 2 and kind 1.
  for (const Case& c : {Case{{0.0f, 100.0f}, 3, 0}, Case{{100.0f, 0.0f}, 2, 1}}) {
    // The first case leaves the enemy in the middle of an attack, so it is put back on patrol with
    // an attack ready. A timer of 5 is well past the interval of 1.
    enemy->SwitchState(enemy->patrolState_);
    enemy->aggro_ = false;
    enemy->canAttack_ = true;
    enemy->attackTimer_ = 5.0f;
    Chase(c.target);
    ASSERT_EQ(enemy->currentState_, enemy->aggroState_);
    // The first Update picks the attack and restarts the timer. The second one starts it and
    // returns the phase to 1.
    enemy->currentState_->Update();
    EXPECT_EQ(Aggro()->attackPhase_, c.phase);
    EXPECT_FLOAT_EQ(enemy->attackTimer_, 0.0f);
    enemy->currentState_->Update();
    EXPECT_EQ(enemy->attackKind_, c.kind);
    EXPECT_EQ(enemy->state_, 5);
    EXPECT_EQ(Aggro()->attackPhase_, 1);
  }
}

TEST_F(EnemyStatesTest, FrozenEnemyHoldsItsPendingAttack) {
  enemy->attackTimer_ = 5.0f;
  Chase({50.0f, 0.0f});
  // Two Updates would normally start the attack. While frozen the enemy still picks phase 2 but
  // does not carry it out, so canAttack_ stays true.
  enemy->frozen_ = true;
  enemy->currentState_->Update();
  enemy->currentState_->Update();
  EXPECT_EQ(Aggro()->attackPhase_, 2);
  EXPECT_TRUE(enemy->canAttack_);
}

TEST_F(EnemyStatesTest, ChaseEndsWhenTheTargetIsOutOfVerticalRange) {
  // One unit higher than the attack range of 150.
  Chase({400.0f, 151.0f});
  enemy->currentState_->Update();
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  EXPECT_FALSE(enemy->aggro_);
  EXPECT_FLOAT_EQ(world.body->maxSpeed.x, 100.0f);  // patrol entered: walk speed
}

TEST_F(EnemyStatesTest, ChaseLastsAtMostTheAggroCooldown) {
  Chase({40.0f, 0.0f});
  enemy->canAttack_ = false;  // no attacks; the target stays next to the enemy
  int steps = 0;
  // The bound of 200 steps, about 3.3 s, ends the loop if the chase does not.
  while (enemy->currentState_ == enemy->aggroState_ && steps < 200) {
    enemy->currentState_->Update();
    ++steps;
  }
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  // 2 s are 120 steps. The margin of 2.5 steps covers rounding in the summed time and the step
  // that notices the end.
  EXPECT_NEAR(steps * kEnemyStep, 2.0f, 2.5f * kEnemyStep);
}

TEST_F(EnemyStatesTest, ChaseTurnsTowardTheTarget) {
  enemy->facing_ = 1.0f;
  Chase({-400.0f, 0.0f});
  enemy->currentState_->Update();
  EXPECT_FLOAT_EQ(enemy->facing_, -1.0f);
}

TEST_F(EnemyStatesTest, TurnAroundWithinFiveSecondsStandsOtherwiseTurns) {
  enemy->SwitchState(enemy->patrolState_);
  EnemyPatrolState* patrol = Patrol();
  // 4.9 s is just inside the limit, so the enemy stops in phase 0 and its facing stays at 1.
  patrol->patrolPhase_ = 1;
  patrol->patrolTimer_ = 4.9f;
  patrol->TurnAround();
  EXPECT_EQ(patrol->patrolPhase_, 0);
  EXPECT_FLOAT_EQ(enemy->facing_, 1.0f);

  // The same call at 5.1 s flips the facing from -1 to 1, enters phase 2 and restarts the timer.
  enemy->facing_ = -1.0f;
  patrol->patrolPhase_ = 1;
  patrol->patrolTimer_ = 5.1f;
  enemy->grounded_ = true;
  patrol->TurnAround();
  EXPECT_FLOAT_EQ(enemy->facing_, 1.0f);
  EXPECT_EQ(patrol->patrolPhase_, 2);
  EXPECT_FLOAT_EQ(patrol->patrolTimer_, 0.0f);
}

TEST_F(EnemyStatesTest, PatrolLimitTurnsTheEnemy) {
  enemy->SwitchState(enemy->patrolState_);
  EnemyPatrolState* patrol = Patrol();
  enemy->leftLimit_ = 10.0f;  // lies right of the enemy at x 0
  // A pause of 100 s cannot run out in this step, so the phase change comes from the limit. The
  // timer of 6 s makes it a turn and not a stop.
  enemy->patrolPauseLength_ = 100.0f;
  patrol->patrolPhase_ = 1;
  patrol->patrolTimer_ = 6.0f;
  enemy->facing_ = -1.0f;
  patrol->Update();
  EXPECT_EQ(patrol->patrolPhase_, 2);
  EXPECT_FLOAT_EQ(enemy->facing_, 1.0f);
}

TEST_F(EnemyStatesTest, FirstPatrolStepRollsAPauseWithinTheRandomTime) {
  enemy->SwitchState(enemy->patrolState_);
  Patrol()->Update();
  // The roll is random, so the test checks the fixture's bounds of 1 and 2 s and accepts phases 0
  // to 2.
  EXPECT_GE(enemy->patrolPauseLength_, 1.0f);
  EXPECT_LE(enemy->patrolPauseLength_, 2.0f);
  EXPECT_FLOAT_EQ(enemy->patrolPauseTimer_, 0.0f);
  EXPECT_GE(Patrol()->patrolPhase_, 0);
  EXPECT_LE(Patrol()->patrolPhase_, 2);
}

TEST_F(EnemyStatesTest, StunnedEnemyPatrolsAfterThreeSeconds) {
  enemy->Possess();
  enemy->Release();
  ASSERT_EQ(enemy->currentState_, enemy->stunnedState_);
  int steps = 0;
  while (enemy->currentState_ == enemy->stunnedState_ && steps < 400) {
    enemy->currentState_->Update();
    ++steps;
  }
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  // 3 s are 180 steps, with the same margin as for the chase.
  EXPECT_NEAR(steps * kEnemyStep, 3.0f, 2.5f * kEnemyStep);
}

TEST_F(EnemyStatesTest, RegionIsLiveForOneStepAfterAZeroDelay) {
  world.regionObject->transform.SetPosition(5.0f, 0.0f);
  // Kind 0 is the upward attack, so the live region sits 100 higher. The next pass takes that
  // offset back and leaves the x of 5 as it was.
  enemy->StartAttack(0);
  world.region->LateUpdate();
  EXPECT_TRUE(world.region->live_);
  EXPECT_TRUE(world.regionObject->collider->enabled);
  EXPECT_FLOAT_EQ(world.regionObject->transform.globalPosition.y, 100.0f);
  world.region->LateUpdate();
  EXPECT_FALSE(world.region->armed_);
  EXPECT_FALSE(world.regionObject->collider->enabled);
  EXPECT_FLOAT_EQ(world.regionObject->transform.globalPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(world.regionObject->transform.globalPosition.x, 5.0f);
}

TEST_F(EnemyStatesTest, RegionOfADeadEnemyNeverSwitchesOn) {
  // 0.05 s are three steps, so ten passes would be enough to switch the region on if the enemy
  // were alive.
  enemy->attackDelay_ = 0.05f;
  enemy->StartAttack(1);
  // Damage equal to the 30 hit points already counts as dead.
  enemy->damageTaken_ = 30.0f;
  for (int i = 0; i < 10; ++i) world.region->LateUpdate();
  EXPECT_FALSE(world.region->live_);
  EXPECT_TRUE(world.region->armed_);
}

TEST_F(EnemyStatesTest, RegionHitsOtherCharactersButNotItsOwn) {
  EnemyFixture other;
  other.Init();
  CollisionInfo info;
  info.self = world.regionObject->collider;
  info.other = other.enemyObject->collider;
  world.region->OnCollide(info);
  EXPECT_FLOAT_EQ(other.enemy->damageTaken_, 7.0f);
  EXPECT_EQ(other.enemy->targetGO_, world.enemyObject);  // the hit names its source
  info.other = world.enemyObject->collider;
  world.region->OnCollide(info);
  EXPECT_FLOAT_EQ(enemy->damageTaken_, 0.0f);
}

TEST_F(EnemyStatesTest, LineOfSightReportsTargetTagsOnly) {
  GameObject* sight = new GameObject("Sight");
  sight->AddComponent<AABBCollider>();
  AILineOfSight* lineOfSight = sight->AddComponent<AILineOfSight>();
  // Attached before Init, so that the sight has its parent while it initialises. The enemy's tree
  // also deletes it later.
  world.enemyObject->transform.AddChild(sight);
  sight->Init();
  GameObject* stranger = new GameObject("Stranger");
  stranger->tag = "Enemy";
  stranger->AddComponent<AABBCollider>();
  CollisionInfo info;
  info.self = sight->collider;
  info.other = stranger->collider;
  lineOfSight->OnCollide(info);
  // The stranger belongs to no tree of the fixture. Its collider goes with it, so info.other has
  // to be set again before the next contact.
  GameObject::DeleteTree(stranger);
  EXPECT_EQ(enemy->currentState_, enemy->patrolState_);
  // The fixture gives the target no collider, and the contact needs one.
  world.target->AddComponent<AABBCollider>();
  info.other = world.target->collider;
  lineOfSight->OnCollide(info);
  EXPECT_EQ(enemy->currentState_, enemy->aggroState_);
  EXPECT_EQ(enemy->targetGO_, world.target);
}

}  // namespace
