/*
 * Puts normal friction back on entry, so a body killed while walking slows down, and then leaves
 * the enemy alone until it is removed.
 */
#include "gamefiles/characters/enemydyingstate.h"

#include "physics/rigidbody2d.h"

void EnemyDyingState::Initialize() {
  EnemyStatePartners partners = FindEnemyStatePartners(
      parentObj_, "EnemyDyingState", "gamefiles\\behaviours\\enemydyingstate", 36);
  basicEnemyComponent_ = partners.basicEnemyComponent_;
  charComp_ = partners.charComp_;
  rigidbodyComp_ = partners.rigidbodyComp_;
}

void EnemyDyingState::Enter() { rigidbodyComp_->ignoreFriction = false; }

void EnemyDyingState::Exit() {}

void EnemyDyingState::Update() {}
