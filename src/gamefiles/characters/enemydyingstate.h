/*
 * Declares a state that acts once, on entry, and keeps pointers to its owner's components.
 */
#pragma once
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/enemystatepartners.h"

class BasicEnemy;
class Character;
class RigidBody2D;

// The last state; the enemy's own Update runs the fade-out.
class EnemyDyingState : public BehaviourBaseState {
 public:
  explicit EnemyDyingState(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  // Null until Initialize runs, and null afterwards if the owner has no such component; Enter
  // needs rigidbodyComp_ set.
  BasicEnemy* basicEnemyComponent_ = nullptr;
  Character* charComp_ = nullptr;
  RigidBody2D* rigidbodyComp_ = nullptr;
};
