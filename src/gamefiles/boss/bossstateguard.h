#pragma once
#include <deque>

#include "gamefiles/behaviours/behaviourbasestate.h"

class Animator;
class Boss;
class Character;
class EnemySwingingHand;
class RigidBody2D;

// Holds the guard for "Guard Duration", then plays the guard end and hands back to Move.
class BossStateGuard : public BehaviourBaseState {
 public:
  explicit BossStateGuard(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  std::deque<float> damageSamples_;  // never filled: only the debug line reads it (0)
  float elapsed_ = 0.0f;
  bool ending_ = false;
  Animator* bossAnimator_ = nullptr;
  Boss* boss_ = nullptr;
  Character* character_ = nullptr;
  RigidBody2D* body_ = nullptr;
  EnemySwingingHand* hand_ = nullptr;
};
