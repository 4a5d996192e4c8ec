/*
 * Keeps an enemy standing until its timer reaches stunDuration_, then ends any chase and hands
 * over to the patrol state.
 */
#include "gamefiles/characters/enemystunnedstate.h"

#include "gamefiles/characters/basicenemy.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

void EnemyStunnedState::Initialize() {
  EnemyStatePartners partners = FindEnemyStatePartners(
      parentObj_, "EnemyStunnedState", "gamefiles\\behaviours\\enemystunnedstate", 33);
  basicEnemyComponent_ = partners.basicEnemyComponent_;
  charComp_ = partners.charComp_;
  rigidbodyComp_ = partners.rigidbodyComp_;
}

void EnemyStunnedState::Enter() { stunTimer_ = 0.0f; }

void EnemyStunnedState::Exit() {}

void EnemyStunnedState::Update() {
  BasicEnemy* enemy = basicEnemyComponent_;
  // States 2 and 3, jump and fall, are kept so that a body in the air can finish its movement.
  if (enemy->state_ != 0) {
    rigidbodyComp_->ignoreFriction = false;
    if (enemy->state_ != 2 && enemy->state_ != 3) enemy->state_ = 0;
  }
  // The step that reaches the duration still returns; the switch comes one step later.
  if (stunTimer_ < stunDuration_) {
    stunTimer_ += fixedDeltaTime;
    return;
  }
  enemy->aggro_ = false;
  enemy->SwitchState(enemy->patrolState_);
  stunTimer_ = 0.0f;
}
