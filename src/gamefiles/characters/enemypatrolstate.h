#pragma once
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/enemystatepartners.h"

class BasicEnemy;
class Character;
class RigidBody2D;

// Walks, stands and turns at random between the enemy's optional limits.
class EnemyPatrolState : public BehaviourBaseState {
 public:
  explicit EnemyPatrolState(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  // Turns at a limit or a ledge; within 5 s of the last turn it stands until the next roll.
  void TurnAround();

  int patrolPhase_ = 0;  // 0 stand, 1 walk left, 2 walk right
  float patrolTimer_ = 0.0f;  // seconds since the last turn
  BasicEnemy* basicEnemyComponent_ = nullptr;
  Character* charComp_ = nullptr;
  RigidBody2D* rigidbodyComp_ = nullptr;
};
