/*
 * Drives a calm enemy by a phase: a step first acts on the phase, then advances the timers, and
 * once the pause has run out it rolls a new pause length and a new phase. The pause timer and
 * length live on the enemy and Enter leaves them alone, so the first roll may come soon after
 * entering.
 */
#include "gamefiles/characters/enemypatrolstate.h"

#include "gamefiles/characters/basicenemy.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"
#include "platform/random.h"
#include "system/programstate.h"

namespace {
constexpr float kMinTimeBetweenTurns = 5.0f;
}

void EnemyPatrolState::Initialize() {
  EnemyStatePartners partners = FindEnemyStatePartners(
      parentObj_, "EnemyPatrolState", "gamefiles\\behaviours\\enemypatrolstate", 34);
  basicEnemyComponent_ = partners.basicEnemyComponent_;
  charComp_ = partners.charComp_;
  rigidbodyComp_ = partners.rigidbodyComp_;
}

void EnemyPatrolState::Enter() {
  rigidbodyComp_->maxSpeed.x = basicEnemyComponent_->walkSpeed_;
  patrolPhase_ = 0;
  patrolTimer_ = 0.0f;
}

void EnemyPatrolState::Exit() { rigidbodyComp_->ignoreFriction = false; }

void EnemyPatrolState::Update() {
  BasicEnemy* enemy = basicEnemyComponent_;
  if (enemy->controlled_) return;
  const float x = parentObj_->transform.globalPosition.x;
  if (patrolPhase_ == 0) {
    rigidbodyComp_->ignoreFriction = false;
    if (enemy->state_ != 2 && enemy->state_ != 3) enemy->state_ = 0;
    enemy->SetAnimationState(EnemyAnimation::Idle);
  } else if (patrolPhase_ == 1) {
    enemy->MoveLeft();
    enemy->SetAnimationState(EnemyAnimation::Walk);
    // A limit of 0 means no limit. With leftLimit_ 100 the enemy turns at x 98, not at 100.
    if (enemy->leftLimit_ != 0.0f && enemy->leftLimit_ > x) TurnAround();
  } else if (patrolPhase_ == 2) {
    enemy->MoveRight();
    enemy->SetAnimationState(EnemyAnimation::Walk);
    if (enemy->rightLimit_ != 0.0f && enemy->rightLimit_ < x) TurnAround();
  }
  // A frozen enemy has already acted on its phase above; just the timers stand still.
  if (enemy->frozen_) return;

  patrolTimer_ += fixedDeltaTime;
  enemy->patrolPauseTimer_ += fixedDeltaTime;
  if (enemy->patrolPauseTimer_ > enemy->patrolPauseLength_) {
    const float minimum = enemy->patrolRandomTimeMin_;
    const float maximum = enemy->patrolRandomTimeMax_;
    const int roll = Platform::Random();
    // Scales the roll linearly into minimum..maximum: with 1 and 3, a roll of half kRandMax gives
    // 2 seconds.
    enemy->patrolPauseLength_ =
        static_cast<float>(roll) / Platform::kRandMax * (maximum - minimum) + minimum;
    enemy->patrolPauseTimer_ = 0.0f;
    patrolPhase_ = Platform::Random() % 3;
  }
}

void EnemyPatrolState::TurnAround() {
  BasicEnemy* enemy = basicEnemyComponent_;
  // Enter zeroes this timer too, so a limit met in the first 5 s of a patrol makes the enemy
  // stand.
  if (patrolTimer_ <= kMinTimeBetweenTurns) {
    patrolPhase_ = 0;
    return;
  }
  if (!enemy->controlled_ && enemy->grounded_) {
    enemy->facing_ = -enemy->facing_;
    patrolPhase_ = enemy->facing_ < 0.0f ? 1 : 2;
  }
  patrolTimer_ = 0.0f;
}
