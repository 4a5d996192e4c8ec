#pragma once
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/enemystatepartners.h"

class BasicEnemy;
class Character;
class RigidBody2D;

// Chase and attack of the walking enemy; a chase lasts at most its aggro cooldown.
class EnemyAggroState : public BehaviourBaseState {
 public:
  explicit EnemyAggroState(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  int attackPhase_ = 1;  // 0 start, 1 chase, 2 forward attack pending, 3 upward attack pending
  BasicEnemy* basicEnemyComponent_ = nullptr;
  Character* charComp_ = nullptr;
  RigidBody2D* rigidbodyComp_ = nullptr;
};
