#pragma once
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/enemystatepartners.h"

class BasicEnemy;
class Character;
class RigidBody2D;

// Stands still for a while after the mask let go of a calm enemy, then patrols.
class EnemyStunnedState : public BehaviourBaseState {
 public:
  explicit EnemyStunnedState(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  float stunTimer_ = 0.0f;
  float stunDuration_ = 3.0f;
  BasicEnemy* basicEnemyComponent_ = nullptr;
  Character* charComp_ = nullptr;
  RigidBody2D* rigidbodyComp_ = nullptr;
};
