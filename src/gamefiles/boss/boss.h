#pragma once
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "gamefiles/boss/bossactiondata.h"
#include "gamefiles/characters/platformercharacter.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "system/mathutils.h"
#include "components/canplaysound.h"

class Animator;
class BackgroundSoundPlayer;
class BehaviourBaseState;
class BossCore;
class BossDoorTrigger;
class BossHPUI;
class BossStateAttack;
class BossStateControlled;
class BossStateGuard;
class EnemySwingingHand;
class Mask;
class Player;
class Renderer;
class ShootSwitch;
class SoundPlayer;
class VineDoor;

// BossStateId values.
enum BossStateId : int32_t {
  BossStateNone = 0,
  BossStateMoveId = 1,
  BossStateGuardId = 2,
  BossStateAttackId = 3,
  BossStateDead = 4,
  BossStateControlledId = 5,
};

// Sound slots of the boss.
namespace BossSound {
enum : int {
  Attack = 0, Hit, Death, Throw, Guard, Possessed, Roar, Walk, HurtNormal, HurtBig,
  AttackChargeShort, AttackChargeLong
};
}

// The level's multi-phase boss. Idle until triggered; then it runs one of its AI states, takes
// its moves from a queue filled from the current phase's list and changes phase at half health.
class Boss : public PlatformerCharacter, public CanPlaySound, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Boss";

  SoundPlayer* soundPlayer_ = nullptr;
  float actionTimer_ = 0.0f;
  float maxInvulnerableTime_ = 0.0f;
  float moveMaxSpeed_ = 0.0f;
  float followDistance_ = 0.0f;
  float damageBeforeGuard_ = 0.0f;
  int32_t timeReqBeforeGuard_ = 0;
  float guardDuration_ = 0.0f;
  float hpLerpSpeed_ = 0.0f;
  bool scriptedActionRunning_ = false;
  float flinchDuration_ = 0.0f;
  float staggerDuration_ = 0.0f;
  float initialWait_ = 0.0f;
  vec2 startPosition_{0.0f, 0.0f};
  BossActionData currentAction_;
  std::vector<BossActionData>* currentPhaseList_ = nullptr;
  BossStateAttack* attackState_ = nullptr;
  bool doingAction_ = false;
  bool actionTimerRunning_ = true;
  bool hpBarFading_ = false;
  float hpBarFadeDirection_ = 0.0f;  // 1 fades in, anything else out
  int32_t activeStateId_ = BossStateNone;
  int32_t requestedStateId_ = BossStateNone;
  GameObject* playerObject_ = nullptr;
  Player* player_ = nullptr;
  GameObject* maskObject_ = nullptr;
  Mask* mask_ = nullptr;
  vec2 toPlayer_{0.0f, 0.0f};
  vec2 toMask_{0.0f, 0.0f};
  BossHPUI* hpBar_ = nullptr;
  EnemySwingingHand* swingingHand_ = nullptr;
  float armDamage_ = 0.0f;
  Animator* swipeAnimator_ = nullptr;
  Renderer* swipeRenderer_ = nullptr;
  VineDoor* rightVine_ = nullptr;
  VineDoor* leftVine_ = nullptr;  // the waiting room's side: no hurt from beyond it
  BackgroundSoundPlayer* backgroundSound_ = nullptr;
  ShootSwitch* shootSwitch_ = nullptr;
  BossDoorTrigger* doorTrigger_ = nullptr;
  BossCore* core_ = nullptr;
  std::vector<Renderer*> hpBarRenderers_;
  bool isDead_ = false;
  int32_t tileContacts_ = 0;  // written by the tile pass: 4 blocks walking right, 8 left
  bool fightStarted_ = false;
  int32_t previousBodyAnimation_ = 0;
  int32_t bodyAnimation_ = 0;
  std::unordered_map<int32_t, BehaviourBaseState*> states_;
  BossStateGuard* guardState_ = nullptr;
  BossStateControlled* controlledState_ = nullptr;
  std::vector<BossActionData> phase1Attack_;
  std::vector<BossActionData> phase2Attack_;
  std::deque<BossActionData> actionQueue_;

  Boss();
  ~Boss() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;
  bool Trigger() override;
  bool IsAtStart() override { return fightStarted_; }

  // The respawn's reset of the fight, on Checkpoint::boss.
  static void ResetFight(Boss* boss);
  void ResetFight();
  void SetBodyAnimation(int32_t state);
  void SetArmAnimation(int32_t state);
  void Die();
  void RefillActionQueue();
  void PlaySound(int index);
  float HitPoints() const { return maxHp_ - damageTaken_; }
  // The body has passed the left vine into the arena (or the scene has no such vine).
  bool BodyInArena() const;
  // Hurt only in the fight: after the challenge stone, the body in the arena, not yet fallen.
  bool CanBeHurt() const;
  // The boss's offset from where it walks to: the body while it is in the arena, else its post.
  // It never walks close to the arena's own side of the left vine, open or shut.
  float OffsetToWalkTarget() const;
  bool AtArenaEdge() const;
  // The running attack ends at once: timer on, hit zone disarmed, the recovery step run.
  void StopRunningAttack();
  // Asks the Attack state for a scripted roar.
  void StartScriptedAction(const BossActionData& action);

 private:
  Boss(const Boss& source);
  void DeleteStates();
  void FindParts();
  void FadeHpBar();
  void TakeNextAction();
};

// Every live boss; OnInit appends, OnFree removes.
extern std::vector<Boss*> BossList;

// Triggers every target of the arena switch whose IsAtStart equals atStart; when the last of
// those calls succeeded, the switches of the first target's group hear of it.
void TriggerArenaSwitchTargets(ShootSwitch* arenaSwitch, bool atStart);

// Damage summed over the last `samples` entries of a guard's damage samples.
float DamageTakenInWindow(const std::deque<float>& damageSamples, int32_t samples);
