#pragma once
#include <cstdint>
#include <unordered_map>

#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/boss/bossactiondata.h"

class Animator;
class Boss;
class BossAttackRegion;
class BossRockThrower;
class BossStateAttack;
class PrefabSpawner;
class Renderer;
class ShootSwitch;

// The four steps of one attack kind; any may be empty.
struct BossAttackSteps {
  void (*onWindUp)(BossStateAttack&) = nullptr;
  void (*onStrike)(BossStateAttack&) = nullptr;
  bool (*windUpDone)(BossStateAttack&) = nullptr;
  void (*onRecover)(BossStateAttack&) = nullptr;
};

// Plays one boss action as wind-up, strike and recovery, the behaviour of each step looked up
// by the action's type.
class BossStateAttack : public BehaviourBaseState {
 public:
  explicit BossStateAttack(GameObject* parentObj) : BehaviourBaseState(parentObj) {}
  void Initialize() override;
  void Enter() override;
  void Exit() override;
  void Update() override;

  void SetAction(uint32_t type, const BossActionData& action);
  // The recovery step of the running action (used when an attack is cut short).
  void RunRecovery();

  uint32_t actionType_ = BossForwardSwing;
  int32_t step_ = 0;  // 0 starting, 1 wind-up, 2 strike, 3 recovery
  BossAttackSteps steps_;
  std::unordered_map<uint32_t, BossAttackSteps> stepTable_;
  BossActionData action_;
  Boss* boss_ = nullptr;
  Animator* bossAnimator_ = nullptr;
  BossAttackRegion* hitZone_ = nullptr;
  PrefabSpawner* fallingRocks_ = nullptr;
  BossRockThrower* rockThrower_ = nullptr;
  ShootSwitch* shootSwitch_ = nullptr;
  Renderer* throwerRenderer_ = nullptr;
  float stepTimer_ = 0.0f;
};
