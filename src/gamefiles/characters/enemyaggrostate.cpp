/*
 * Drives a walking enemy's chase as a small phase machine. Phase 1 turns and walks toward the
 * target and picks an attack, phases 2 and 3 start it, and control returns to phase 1. Movement,
 * attacks and state switches are carried out by the BasicEnemy found in Initialize, which must run
 * before the other methods.
 */
#include "gamefiles/characters/enemyaggrostate.h"

#include <cmath>

#include "gamefiles/characters/basicenemy.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

void EnemyAggroState::Initialize() {
  EnemyStatePartners partners = FindEnemyStatePartners(
      parentObj_, "EnemyAggroState", "gamefiles\\behaviours\\enemyaggrostate", 36);
  basicEnemyComponent_ = partners.basicEnemyComponent_;
  charComp_ = partners.charComp_;
  rigidbodyComp_ = partners.rigidbodyComp_;
}

void EnemyAggroState::Enter() {
  rigidbodyComp_->maxSpeed.x = basicEnemyComponent_->chaseSpeed_;
  attackPhase_ = 1;
  basicEnemyComponent_->aggroTimer_ = 0.0f;
}

void EnemyAggroState::Exit() {
  rigidbodyComp_->ignoreFriction = false;
  basicEnemyComponent_->aggroTimer_ = 0.0f;
}

void EnemyAggroState::Update() {
  BasicEnemy* enemy = basicEnemyComponent_;
  parentObj_->AddDebugInfo("Attack State: ", attackPhase_);
  // While the player steers the body, both the phase and the aggro timer stand still.
  if (enemy->controlled_) return;

  if (attackPhase_ == 0) {
    attackPhase_ = 1;
  } else if (attackPhase_ == 1) {
    GameObject* target = enemy->targetGO_;
    // Without an active target, or while attacking is barred, the enemy gets no new orders, but
    // the timer below keeps running toward patrol.
    if (target != nullptr && target->isActive && enemy->canAttack_) {
      const vec2 o = parentObj_->transform.globalPosition;
      const vec2 t = target->transform.globalPosition;
      const float range = enemy->attackRange_;
      if (o.x > t.x && enemy->facing_ == 1.0f) enemy->facing_ = -1.0f;
      if (o.x < t.x && enemy->facing_ == -1.0f) enemy->facing_ = 1.0f;
      if (range < std::fabs(t.y - o.y)) {
        enemy->aggro_ = false;
        enemy->SwitchState(enemy->patrolState_);
      }
      // With a range of 2 and the target 5 to the right, the enemy walks until the gap is 2, then
      // stops. It attacks only below 2, so at exactly 2 it stands still.
      if (o.x > t.x && range < o.x - t.x) {
        enemy->MoveLeft();
      } else if (o.x < t.x) {
        if (range < t.x - o.x) enemy->MoveRight();
        else enemy->StopMoving();
      } else {
        enemy->StopMoving();
      }
      if (enemy->attackTimer_ >= enemy->attackInterval_ && std::fabs(t.x - o.x) < range) {
        // A target with the greater y leads to StartAttack(0), others to StartAttack(1), at the
        // earliest on the next Update.
        attackPhase_ = t.y > o.y ? 3 : 2;
        enemy->attackTimer_ = 0.0f;
      }
    }
  } else if (attackPhase_ == 2) {
    // A frozen enemy keeps its phase, so the chosen attack is delayed, not lost.
    if (!enemy->frozen_) {
      enemy->StartAttack(1);
      attackPhase_ = 1;
    }
  } else if (attackPhase_ == 3) {
    if (!enemy->frozen_) {
      enemy->StartAttack(0);
      attackPhase_ = 1;
    }
  }

  // Attacking does not restart this timer; Enter and Exit do.
  enemy->aggroTimer_ += fixedDeltaTime;
  if (enemy->aggroTimer_ > enemy->aggroCooldown_) {
    enemy->aggro_ = false;
    enemy->SwitchState(enemy->patrolState_);
  }
}
