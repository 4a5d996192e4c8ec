#pragma once
#include <cstdint>

#include "gamefiles/behaviours/behaviourbasestate.h"

class Animator;
class Boss;
class BossControls;
class EnemySwingingHand;

// Runs while the mask steers the boss's arm; after the arm hit the boss it staggers and recovers.
class BossStateControlled : public BehaviourBaseState {
 public:
  explicit BossStateControlled(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override {}
  void Enter() override;
  void Exit() override;
  void Update() override;

  float flinchTime_ = 0.0f;
  float staggerTime_ = 0.0f;
  int32_t step_ = 4;  // 0 possessed, 2 staggered, 3 recovering, 4 finished
  Boss* boss_ = nullptr;
  Animator* bossAnimator_ = nullptr;
  GameObject* head_ = nullptr;
  BossControls* controls_ = nullptr;
  EnemySwingingHand* hand_ = nullptr;
  float timer_ = 0.0f;
};
