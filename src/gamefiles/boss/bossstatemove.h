#pragma once
#include <cstdint>

#include "gamefiles/behaviours/behaviourbasestate.h"

class Boss;
class Character;
class RigidBody2D;

// Walks the boss toward the player until it is within its follow distance, then faces the player.
class BossStateMove : public BehaviourBaseState {
 public:
  explicit BossStateMove(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  int32_t direction_ = 0;  // 0 stand, 1 walk left, 2 walk right
  bool walking_ = false;
  Boss* boss_ = nullptr;
  Character* character_ = nullptr;
  RigidBody2D* body_ = nullptr;
};
