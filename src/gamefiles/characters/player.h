#pragma once
#include <vector>

#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/persistentmodedata.h"
#include "gamefiles/characters/platformercharacter.h"
#include "system/mathutils.h"
#include "components/canplaysound.h"
#include "ui/componentupdater.h"

class Animator;
class BossHPUI;
class CooldownDisplay;
class NPC;
class SoundPlayer;
class Transform;
class Weapon;

enum PlayerForm : int { FormNone = 0, FormOffence = 1, FormUtility = 2, FormDefence = 3 };

// Charge slot values; 4 to 6 are the three kinds shown highlighted.
enum ChargeSlotState : int { ChargeOffence = 0, ChargeUtility = 1, ChargeDefence = 2, ChargeEmpty = 3,
                             ChargeOffenceLit = 4, ChargeUtilityLit = 5, ChargeDefenceLit = 6 };

// The player's body: walks and jumps, takes a form that follows the mask's mode, and shares one
// hit-point pool with the mask (maxHp_ - damageTaken_ - the mask's damage).
class Player : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Player";

  enum Sound : int { SoundSlash = 0, SoundIronOn, SoundIronOff, SoundDash, SoundTransform,
                     SoundDeath, SoundHurt, SoundHitEffect, SoundFootsteps };
  // Animation indices beyond the per-form ones (form * 5 + k).
  enum Animation : int { AnimIdle = 0, AnimWalk = 1, AnimRise = 2, AnimFall = 3, AnimJumpStart = 4,
                         AnimAttack = 20, AnimDash = 21, AnimDeath = 22, AnimRespawn = 23 };

  // Settings.
  float defence_ = 0.0f;          // "Defence"
  float defenceTime_ = 0.0f;      // stored and shown only
  float dashVelocityValue_ = 0.0f;  // "Dash Velocity"
  float dashPeriod_ = 0.0f;
  unsigned int numberOfCharges_ = 0;
  float chargeUIScale_ = 0.0f;    // stored and shown only
  float invulnerableTime_ = 0.0f;
  float attackCooldown_ = 0.0f;
  float dashCooldown_ = 0.0f;
  float defenseCooldown_ = 0.0f;
  float cooldownMultiplier_ = 0.0f;
  float godModeDamageMultiplier_ = 0.0f;
  bool disableOffence_ = false;
  bool disableUtility_ = false;
  bool disableDefence_ = false;
  float hpLerpSpeed_ = 0.0f;

  // Set by the camera follow while body and mask are too far apart: walk and jump input ignored.
  bool movementLocked = false;

  // Runtime state.
  SoundPlayer* soundPlayer_ = nullptr;
  int animState_ = 0;
  int currentForm_ = FormNone;
  int formKeyUses_ = 0;  // form-key presses acted on (the tutorial waits for one)
  PlayerOperation formAction_ = PlayerOperation::NoFormAction;
  PlayerOperation nextForm_ = PlayerOperation::SwitchToOffence;
  PlayerOperation sortCharges_ = PlayerOperation::SortChargesForm0;
  std::vector<int> charges_;
  Weapon* weapon_ = nullptr;
  float dashTimer_ = 0.0f;
  vec2 dashVelocity_{0.0f, 0.0f};
  bool ironBody_ = false;
  bool respawning_ = false;
  bool animChosenThisStep_ = false;
  float invulnerableTimer_ = 0.0f;
  bool dead_ = false;
  bool godMode_ = false;
  float attackTimer_ = 0.0f;
  float dashCooldownTimer_ = 0.0f;
  float defenceCooldownTimer_ = 0.0f;
  Animator* ironBodyAnimator_ = nullptr;
  Animator* formChangeEffect_ = nullptr;
  Transform* pendingHitSource_ = nullptr;
  float pendingHitDamage_ = 0.0f;
  float attackCooldownMax_ = 0.0f;
  float dashCooldownMax_ = 0.0f;
  float defenceCooldownMax_ = 0.0f;
  NPC* npc_ = nullptr;
  bool frozen_ = false;
  bool inTutorial_ = false;  // the level carries a tutorial manager (found at init)
  bool inputBlockedThisStep_ = false;
  float savedAttackCooldown_ = 0.0f;
  float savedDashCooldown_ = 0.0f;
  BossHPUI* innerBar_ = nullptr;
  CooldownDisplay* userInterface_ = nullptr;
  vec2 levelStart_{0.0f, 0.0f};

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void HandleControlInput() override;

  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;
  void TakeDirectDamage(float amount) override;

  void Run(PlayerOperation operation);
  void SwitchToOffence();
  void SwitchToUtility();
  void SwitchToDefence();
  void OffenceAttack();
  void UtilityDash();
  void DefenceIronBody();
  void NoFormAction();
  void EndHeldAction();
  void SortCharges(int form);
  void SetAnimationState(int index);
  void Freeze(bool alsoEnemies);
  void StartInvulnerability(float seconds);
  void PauseFootsteps();
  // Once the death animation has stopped: starts the level's death fade, and at full black
  // brings the player back (health, checkpoint, respawn animation).
  void UpdateDeathFade();
  // Fallen out of the level: back at the last checkpoint at once, with the respawn animation.
  void ReturnToCheckpoint();
  // Blocks input and plays the respawn animation from its start; the respawn ends with it.
  void StartRespawnAnimation();
  void SaveModeData();
  void LoadModeData();
  static void ResetModeData();
  void RestoreHealth();  // full pool; by the checkpoint and on respawn

  float HitPointsOfPool() const;
  float CooldownFill() const;  // the HUD's share of the form's cooldown left
  void PlaySound(int index);
  bool Faceless() const;
  // Which way a walk shortens the distance to the free mask: 1 right, -1 left, 0 none.
  int SideOfTheFreeMask() const;
  bool FormEnabled(int form) const;

 private:
  void EnterForm(int form);
  float FacelessScaled(float seconds) const;
  int IdleAnimation() const { return currentForm_ * 5 + AnimIdle; }
  void ApplyDamage(float applied);
  bool MoveToCheckpoint();  // characterHooks.moveToCheckpoint: false when no checkpoint is published
  void Die();
  void HandleGodModeKey();
};

// Every live Player, in order of OnInit; the fade transitors walk it.
inline std::vector<Player*>& PlayerList = ComponentUpdater<Player>::liveComponents;
