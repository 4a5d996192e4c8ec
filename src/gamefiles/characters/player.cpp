/*
 * Drives the player's body: three forms with their own action, cooldown and charge order, plus
 * damage, death, respawn and the mode data kept between levels. Update reads input first, then
 * runs the base movement, the timers and the respawn, iron body and dash phases. Input does not
 * call form methods directly but runs the operations stored in formAction_ and nextForm_, which
 * EnterForm replaces. Poses mostly go through SetAnimationState, whose checks decide which request
 * wins a step. Damage to the body and to the mask drains one shared pool, and a hit that met the
 * shield waits for LateUpdate.
 */
#include "gamefiles/characters/player.h"

#include <algorithm>
#include <cmath>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/characterhooks.h"
#include "gamefiles/characters/cooldowndisplay.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/story/npc.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/combat/weapon.h"
#include "objects/fieldvisitor.h"
#include "ui/bosshpui.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/config.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/characters/camerafollow.h"

namespace {

constexpr int kRespawnStartSceneIndex = kForestScene;
constexpr float kSmallHitLimit = 15.0f;
// Compared with the damage really applied, not the amount asked for: from here on the larger
// effect is shown and TakeDamage starts the flash.
constexpr float kBigHit = 10.0f;

constexpr uint8_t kShift = 0x10;
constexpr uint8_t kControl = 0x11;
constexpr uint8_t kSpace = 0x20;

using Input::IsPadHeld;
using Input::IsPadPressed;
using Input::IsPadReleased;

void ClearSlot(RigidBody2D* body, int slot) {
  if (body != nullptr) body->forceRecord.forces[slot].Clear();
}

// Looks children up by position, so the order of the children under the player matters: index 1
// carries the iron body animation and index 2 the form change effect.
Animator* ChildAnimator(GameObject* object, size_t index) {
  if (object == nullptr || object->transform.children.size() <= index) return nullptr;
  GameObject* child = object->transform.children[index]->owner;
  return child != nullptr ? child->GetComponent<Animator>() : nullptr;
}

void RestartAnimator(Animator* animator, int state) {
  if (animator == nullptr) return;
  animator->owner->SetActive(true, true);
  animator->SwitchState(state);
  animator->Play();
}

// Deactivates the object as well as changing its state, because EffectShowing judges by isActive.
void Rest(Animator* animator, int state) {
  if (animator == nullptr) return;
  animator->SwitchState(state);
  animator->owner->SetActive(false, true);
}

// Doubles as the lock on form changes: while the effect object is active, no switch starts.
bool EffectShowing(const Animator* animator) {
  return animator != nullptr && animator->owner->isActive;
}

}  // namespace

// ---- Text and inspector ----

std::string Player::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Player::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // Until a cooldown has run once, its maximum is the loaded value; later each action stores the
  // scaled length it really started with.
  attackCooldownMax_ = attackCooldown_;
  dashCooldownMax_ = dashCooldown_;
  defenceCooldownMax_ = defenseCooldown_;
  respawning_ = false;
  // A damaged count must not make the reader allocate without bound.
  constexpr unsigned int kMaxCharges = 64;
  if (numberOfCharges_ > kMaxCharges) numberOfCharges_ = kMaxCharges;
  charges_.insert(charges_.end(), numberOfCharges_, ChargeEmpty);
  return ok;
}

void Player::Fields(FieldVisitor& v) {
  v.Field("Max Hp", maxHp_);
  v.Field("Horizontal Move Force", moveForce_);
  v.Field("Jump Force", jumpForce_);
  v.Field("Defence", defence_);
  v.Field("Defence Time", defenceTime_);
  v.Field("Dash Velocity", dashVelocityValue_);
  v.Field("Dash Period", dashPeriod_);
  v.Field("Number of Charges", numberOfCharges_);
  v.Field("Charge UI Scale", chargeUIScale_);
  v.Field("Invulnerable Time", invulnerableTime_);
  v.Field("Attack Cooldown", attackCooldown_);
  v.Field("Dash Cooldown", dashCooldown_);
  v.Field("Defense Cooldown", defenseCooldown_);
  v.Field("Cooldown Multiplier", cooldownMultiplier_);
  v.Field("God Mode Damage Multiplier", godModeDamageMultiplier_);
  v.Field("Disable Offence", disableOffence_);
  v.Field("Disable Utility", disableUtility_);
  v.Field("Disable Defence", disableDefence_);
  v.Field("HP Lerp Speed", hpLerpSpeed_);
}

Component* Player::Clone() { return new Player(*this); }

void Player::DrawInspector() {
  // The inspector keeps each cooldown beside the move it belongs to.
  if (InspectFieldsOf(*this, {"Max Hp", "Horizontal Move Force", "Jump Force", "Defence", "Defence Time",
                              "Defense Cooldown", "Dash Velocity", "Dash Period", "Dash Cooldown", "Attack Cooldown",
                              "Cooldown Multiplier", "Invulnerable Time"}))
    OnInspectorChanged();
}

// ---- Lifecycle ----

void Player::Reset() {
  ResetCharacter();
  ridingPlatform_ = nullptr;
  platformContactTimer_ = 0.0f;
  // Starting on the ground lets the first step accept a jump and ground poses before any contact
  // has been reported.
  grounded_ = true;
  formAction_ = PlayerOperation::NoFormAction;
  dashTimer_ = 0.0f;
  nextForm_ = PlayerOperation::SwitchToOffence;
  ironBody_ = false;
  invulnerableTimer_ = 0.0f;
  sortCharges_ = PlayerOperation::SortChargesForm0;
}

// Links the player with its mask, weapon and effects, then settles the form. The mask and weapon
// have to be found before LoadModeData and EnterForm, since both write to them when present.
void Player::OnInit() {
  inTutorial_ = SceneIsTutorial();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  collider_ = owner->GetComponent<Collider>();
  JoinPlatformerList();
  InitControllable();
  PlayerList.push_back(this);

  if (GameObject* maskObject = GameObject::Find("Mask")) {
    mask_ = maskObject->GetComponent<Mask>();
    if (mask_ != nullptr) {
      mask_->currentBody_ = owner;
      mask_->homeBody_ = owner;
      mask_->homeBodyRigidBody_ = rigidBody_;
      mask_->currentBodyRigidBody_ = rigidBody_;
      mask_->player_ = this;
      mask_->currentBodyControl_ = this;
    }
  }
  SetControllable(true);

  weapon_ = owner->GetComponent<Weapon>();
  ironBodyAnimator_ = ChildAnimator(owner, 1);
  Rest(ironBodyAnimator_, 2);
  formChangeEffect_ = ChildAnimator(owner, 2);
  Rest(formChangeEffect_, 1);
  if (GameObject* bar = GameObject::Find("Inner Bar")) innerBar_ = bar->GetComponent<BossHPUI>();

  LoadModeData();
  // A form carried over from the last level is kept as it is; the search for the first enabled
  // form is only for a start without one.
  if (currentForm_ == FormNone) {
    if (FormEnabled(FormOffence)) {
      EnterForm(FormOffence);
    } else if (FormEnabled(FormUtility)) {
      EnterForm(FormUtility);
    } else if (FormEnabled(FormDefence)) {
      EnterForm(FormDefence);
    } else {
      formAction_ = PlayerOperation::NoFormAction;
      nextForm_ = PlayerOperation::SwitchToOffence;
      sortCharges_ = PlayerOperation::SortChargesForm0;
      if (weapon_ != nullptr) weapon_->weaponType_ = WeaponNone;
    }
  }
  // The fallback position for ReturnToCheckpoint when no checkpoint takes the body.
  levelStart_ = transform->globalPosition;
  // This scene opens with the respawn animation, and input stays blocked until Update sees it
  // finish.
  if (currentSceneIndex == kRespawnStartSceneIndex) {
    respawning_ = true;
    SetAnimationState(AnimRespawn);
  }
  if (currentSceneIndex >= 0) SaveConfig(currentSceneIndex);
  // God mode sets the live cooldowns to 0, so these copies are what switching it off restores.
  savedAttackCooldown_ = attackCooldown_;
  savedDashCooldown_ = dashCooldown_;
}

void Player::OnFree() {
  LeavePlatformerList();
  auto found = std::find(PlayerList.begin(), PlayerList.end(), this);
  if (found != PlayerList.end()) PlayerList.erase(found);
}

// ---- Forms ----

bool Player::FormEnabled(int form) const {
  switch (form) {
    case FormOffence: return !disableOffence_;
    case FormUtility: return !disableUtility_;
    case FormDefence: return !disableDefence_;
  }
  return false;
}

// The first enabled form at level start: no effect, no sound.
void Player::EnterForm(int form) {
  currentForm_ = form;
  // Each case installs the form's action, the form that follows and the matching charge order. The
  // cycle is offence, utility, defence and back to offence.
  switch (form) {
    case FormOffence:
      formAction_ = PlayerOperation::OffenceAttack;
      nextForm_ = PlayerOperation::SwitchToUtility;
      sortCharges_ = PlayerOperation::SortChargesForm1;
      break;
    case FormUtility:
      formAction_ = PlayerOperation::UtilityDash;
      nextForm_ = PlayerOperation::SwitchToDefence;
      sortCharges_ = PlayerOperation::SortChargesForm2;
      break;
    default:
      formAction_ = PlayerOperation::DefenceIronBody;
      nextForm_ = PlayerOperation::SwitchToOffence;
      sortCharges_ = PlayerOperation::SortChargesForm3;
      break;
  }
  if (weapon_ != nullptr) weapon_->weaponType_ = form == FormOffence ? WeaponPlayerOffence : WeaponNone;
  SortCharges(form);
  // The mask's head pose follows the form while it steers this body; otherwise the form's idle.
  if (controlled_ && mask_ != nullptr && mask_->headKeyframer_ != nullptr) {
    mask_->headKeyframer_->currentState = form;
  } else {
    SetAnimationState(IdleAnimation());
  }
}

// Operations are stored as values instead of function pointers, which lets them be kept in
// PersistentModeData and run again in the next level.
void Player::Run(PlayerOperation operation) {
  switch (operation) {
    case PlayerOperation::OffenceAttack: OffenceAttack(); break;
    case PlayerOperation::UtilityDash: UtilityDash(); break;
    case PlayerOperation::DefenceIronBody: DefenceIronBody(); break;
    case PlayerOperation::NoFormAction: NoFormAction(); break;
    case PlayerOperation::SwitchToOffence: SwitchToOffence(); break;
    case PlayerOperation::SwitchToUtility: SwitchToUtility(); break;
    case PlayerOperation::SwitchToDefence: SwitchToDefence(); break;
    case PlayerOperation::SortChargesForm0: SortCharges(0); break;
    case PlayerOperation::SortChargesForm1: SortCharges(1); break;
    case PlayerOperation::SortChargesForm2: SortCharges(2); break;
    case PlayerOperation::SortChargesForm3: SortCharges(3); break;
    case PlayerOperation::None: break;
  }
}

// Does nothing if the form is already on or the change effect still shows. A disabled form hands
// the request to the next enabled one in the cycle; as only an enabled form is called, there is at
// most one such hop. With offence the only enabled form, a request for utility comes here and ends
// at the first check.
void Player::SwitchToOffence() {
  if (currentForm_ == FormOffence || EffectShowing(formChangeEffect_)) return;
  if (disableOffence_) {
    if (!disableUtility_) {
      SwitchToUtility();
    } else if (!disableDefence_) {
      SwitchToDefence();
    }
    return;
  }
  RestartAnimator(formChangeEffect_, 0);
  PlaySound(SoundTransform);
  EnterForm(FormOffence);
  // EnterForm has already set currentForm_, so if the mask's switch were to call back here, the
  // first check would end it. The mode test likewise spares a mask that is already in step.
  if (mask_ != nullptr && mask_->mode_ != MaskOffence) mask_->SwitchToOffence();
}

void Player::SwitchToUtility() {
  if (currentForm_ == FormUtility || EffectShowing(formChangeEffect_)) return;
  if (disableUtility_) {
    if (!disableDefence_) {
      SwitchToDefence();
    } else if (!disableOffence_) {
      SwitchToOffence();
    }
    return;
  }
  RestartAnimator(formChangeEffect_, 0);
  PlaySound(SoundTransform);
  EnterForm(FormUtility);
  if (mask_ != nullptr && mask_->mode_ != MaskUtility) mask_->SwitchToUtility();
}

void Player::SwitchToDefence() {
  if (currentForm_ == FormDefence || EffectShowing(formChangeEffect_)) return;
  if (disableDefence_) {
    if (!disableOffence_) {
      SwitchToOffence();
    } else if (!disableUtility_) {
      SwitchToUtility();
    }
    return;
  }
  RestartAnimator(formChangeEffect_, 0);
  PlaySound(SoundTransform);
  EnterForm(FormDefence);
  if (mask_ != nullptr && mask_->mode_ != MaskDefence) mask_->SwitchToDefence();
}

// Groups the charges by kind with the form's own kind first, then lights the leading ones. Only
// the order and the lit marks change, not how many there are of each kind. For offence, the slots
// utility, offence, empty, offence become offence lit, offence, utility, empty.
void Player::SortCharges(int form) {
  int counts[3] = {0, 0, 0};
  for (int slot : charges_) {
    // Lit charges are folded back to their plain kind, so marks from the previous form do not
    // survive the sort.
    const int kind = slot >= ChargeOffenceLit ? slot - ChargeOffenceLit : slot;
    if (kind >= 0 && kind < 3) ++counts[kind];
  }
  // The order rotates with the form: the other two kinds follow in the same cycle as the forms.
  int order[3] = {ChargeOffence, ChargeUtility, ChargeDefence};
  if (form == FormUtility) {
    order[0] = ChargeUtility; order[1] = ChargeDefence; order[2] = ChargeOffence;
  } else if (form == FormDefence) {
    order[0] = ChargeDefence; order[1] = ChargeOffence; order[2] = ChargeUtility;
  }
  size_t index = 0;
  for (int kind : order) {
    for (int i = 0; i < counts[kind] && index < charges_.size(); ++i) charges_[index++] = kind;
  }
  while (index < charges_.size()) charges_[index++] = ChargeEmpty;
  if (charges_.empty()) return;
  if (form == FormOffence && charges_[0] == ChargeOffence) charges_[0] = ChargeOffenceLit;
  if (form == FormDefence && charges_[0] == ChargeDefence) charges_[0] = ChargeDefenceLit;
  // Utility lights its charges as a pair, so a single utility charge stays unlit; the other forms
  // light just the first slot.
  if (form == FormUtility && counts[ChargeUtility] >= 2) {
    charges_[0] = ChargeUtilityLit;
    charges_[1] = ChargeUtilityLit;
  }
}

// ---- Form actions ----

bool Player::Faceless() const { return mask_ == nullptr || !mask_->merged_ || mask_->currentBody_ != owner; }

// Returns 1 for a mask to the right, -1 for one to the left and 0 when it is merged, absent or
// less than 1 unit away sideways. A mask 0.6 to the right gives 0, so neither walk key answers
// while movement is locked.
int Player::SideOfTheFreeMask() const {
  if (mask_ == nullptr || mask_->merged_ || mask_->transform == nullptr || transform == nullptr) return 0;
  const float dx = mask_->transform->globalPosition.x - transform->globalPosition.x;
  if (std::fabs(dx) < 1.0f) return 0;
  return dx > 0.0f ? 1 : -1;
}

// With a multiplier of 1.5, a cooldown of 2 seconds becomes 3 while the mask is not merged with
// this body.
float Player::FacelessScaled(float seconds) const {
  return Faceless() ? seconds * cooldownMultiplier_ : seconds;
}

void Player::OffenceAttack() {
  // The running attack pose blocks a new attack even with a cooldown of 0, as in god mode.
  if (animState_ == AnimAttack || attackTimer_ > 0.0f) return;
  const vec2 here = transform->globalPosition;
  if (characterHooks.fireBullet) characterHooks.fireBullet(transform, vec2{here.x + facing_, here.y});
  SetAnimationState(AnimAttack);
  // PlatformerAction keeps the base Update from turning the attack into a fall, and this class's
  // Update from choosing a rise or fall pose.
  state_ = PlatformerAction;
  PlaySound(SoundSlash);
  attackTimer_ = FacelessScaled(attackCooldown_);
  // The scaled length is kept as the maximum, so CooldownFill starts at a full share whichever
  // multiplier applied.
  attackCooldownMax_ = attackTimer_;
}

void Player::UtilityDash() {
  if (dashTimer_ > 0.0f || dashCooldownTimer_ > 0.0f) return;
  dashTimer_ = dashPeriod_;
  // The direction is fixed here and Update applies this same velocity in every step of the dash,
  // so turning midway does not bend it.
  dashVelocity_ = vec2{facing_ * dashVelocityValue_, 0.0f};
  if (rigidBody_ != nullptr) {
    // The dash must be free to exceed the usual speed limit; Update puts the cap back when the
    // dash timer runs out.
    rigidBody_->cappedVelocity = false;
    rigidBody_->SetVelocity(dashVelocity_);
    rigidBody_->ignoreFriction = true;
  }
  SetAnimationState(AnimDash);
  PlaySound(SoundDash);
}

void Player::DefenceIronBody() {
  // The defence action is requested in every step the key is held, so this check is what keeps the
  // animation and sound from starting over.
  if (ironBody_ || defenceCooldownTimer_ > 0.0f) return;
  ironBody_ = true;
  RestartAnimator(ironBodyAnimator_, 0);
  PlaySound(SoundIronOn);
}

// Starts the cooldown on release, so the time spent holding the iron body does not count toward
// it. Without an active iron body the call has no effect.
void Player::EndHeldAction() {
  if (!ironBody_) return;
  defenceCooldownTimer_ = FacelessScaled(defenseCooldown_);
  defenceCooldownMax_ = defenceCooldownTimer_;
  ironBody_ = false;
  PlaySound(SoundIronOff);
  if (ironBodyAnimator_ != nullptr) ironBodyAnimator_->SwitchState(2);
}

// Relies on npc_, which a contact in OnCollide sets and the end of Update clears, so dialogue can
// be triggered only while the contact is reported anew.
void Player::NoFormAction() {
  if (npc_ != nullptr && npc_->dialogue_ != nullptr) npc_->dialogue_->Trigger();
}

// ---- Input ----

void Player::HandleGodModeKey() {
  if (!(Input::IsKeyHeld(kControl) && Input::IsKeyHeld(kShift) && Input::IsKeyPressed('2'))) return;
  godMode_ = !godMode_;
  if (mask_ != nullptr) mask_->SetGodMode(godMode_);
  // Both branches write the weapon multiplier and the two cooldowns outright, so repeated toggling
  // cannot build up a drift.
  if (godMode_) {
    if (weapon_ != nullptr) weapon_->damageMultiplier_ = godModeDamageMultiplier_;
    attackCooldown_ = 0.0f;
    dashCooldown_ = 0.0f;
  } else {
    if (weapon_ != nullptr) weapon_->damageMultiplier_ = 1.0f;
    attackCooldown_ = savedAttackCooldown_;
    dashCooldown_ = savedDashCooldown_;
  }
}

// Handles the blocked states first, then reads the keys and acts in a fixed order: form action,
// form change, jump, walk. The action runs before the change, so pressing both in one step still
// uses the old form's action.
void Player::HandleControlInput() {
  HandleGodModeKey();
  const bool areaHolds = activeTriggeredArea != nullptr;
  if (respawning_ || dead_ || frozen_ || inputBlockedThisStep_ || areaHolds) {
    if (inTutorial_) return;
    if (rigidBody_ != nullptr) rigidBody_->velocity.x = 0.0f;
    // When death is the only block, just the sideways speed is cleared: the state and the sounds
    // of the death are left alone.
    const bool onlyDead = dead_ && !respawning_ && !frozen_ && !inputBlockedThisStep_ && !areaHolds;
    if (!onlyDead) {
      SetAnimationState(IdleAnimation());
      StopMoving();
      PauseFootsteps();
    }
    return;
  }
  const bool defence = currentForm_ == FormDefence;
  // Shift under Ctrl is half of a debug chord (Ctrl+Shift+F9 and the like), not the body's action.
  const bool shiftActs = !Input::IsDown(currentKeys, kControl);
  // Defence answers to a held key because the iron body lasts as long as the key does, while the
  // other forms act once per press.
  const bool action = defence ? ((shiftActs && (Input::IsKeyHeld(kShift) || Input::IsKeyPressed(kShift))) ||
                                 IsPadHeld(ControllerInput::LeftTrigger) ||
                                 IsPadPressed(ControllerInput::LeftTrigger))
                              : ((shiftActs && Input::IsKeyPressed(kShift)) ||
                                 IsPadPressed(ControllerInput::LeftTrigger));
  const bool nextForm = !EffectShowing(formChangeEffect_) &&
                        (Input::IsKeyPressed('E') || IsPadPressed(ControllerInput::LeftShoulder));
  const bool jump = grounded_ && !movementLocked &&
                    (Input::IsKeyPressed(kSpace) || Input::IsKeyPressed('W') ||
                     IsPadPressed(ControllerInput::A) || IsPadPressed(ControllerInput::LeftStickUp));
  // The body is held while the mask is far off; a walk toward the mask still answers, as it
  // shortens the distance that holds it (a walk key that did nothing read as a frozen body).
  const int maskSide = movementLocked ? SideOfTheFreeMask() : 0;
  const bool right = (!movementLocked || maskSide > 0) &&
                     (Input::IsKeyHeld('D') || Input::IsKeyPressed('D') ||
                      IsPadHeld(ControllerInput::LeftStickRight));
  const bool left = (!movementLocked || maskSide < 0) &&
                    (Input::IsKeyHeld('A') || Input::IsKeyPressed('A') ||
                     IsPadHeld(ControllerInput::LeftStickLeft));
  if (action) Run(formAction_);
  if (nextForm) {
    Run(nextForm_);
    ++formKeyUses_;
  }
  if (jump) {
    // Each form owns a block of five poses: form 2 starts at 10 and adds the offset. The pose has
    // to be asked for before Jump clears grounded_, since SetAnimationState refuses a jump start
    // in the air.
    SetAnimationState(currentForm_ * 5 + AnimJumpStart);
    Jump();
  }
  // Right is tested first and therefore wins when both directions are held.
  bool moved = true;
  if (right) {
    SetAnimationState(currentForm_ * 5 + AnimWalk);
    moved = MoveRight();
  } else if (left) {
    SetAnimationState(currentForm_ * 5 + AnimWalk);
    moved = MoveLeft();
  } else {
    SetAnimationState(IdleAnimation());
    StopMoving();
    PauseFootsteps();
    return;
  }
  // The move methods return false in the air, which silences the footsteps although the push still
  // acts.
  if (moved) {
    PlaySound(SoundFootsteps);
  } else {
    PauseFootsteps();
  }
}

// ---- Step ----

void Player::Update() {
  // Opens a new round of pose choices and has to come before input, which makes the first one.
  animChosenThisStep_ = false;
  // Input comes before the base step, so the friction test there sees whether this step walks.
  if (controlled_) HandleControlInput();
  PlatformerCharacter::Update();
  const float dt = fixedDeltaTime;
  if (attackTimer_ > 0.0f) attackTimer_ -= dt;
  // These two timers may run below zero without harm, since their readers test for values above
  // zero.
  dashCooldownTimer_ -= dt;
  defenceCooldownTimer_ -= dt;

  // Putting the finished effect to rest also releases the lock on form changes.
  if (formChangeEffect_ != nullptr && !formChangeEffect_->playing) Rest(formChangeEffect_, 1);
  UpdateDeathFade();

  // The respawn is over once its animation has stopped. Only here does the mask get its health
  // back and come alive again, and only here does input open up.
  if (animState_ == AnimRespawn && animator_ != nullptr && !animator_->playing && respawning_) {
    if (mask_ != nullptr) {
      mask_->RestoreHealth(-1.0f);
      const bool allDisabled = mask_->disableOffence_ && mask_->disableUtility_ && mask_->disableDefence_;
      if (!allDisabled) {
        const int state = mask_->mode_ == MaskOffence ? 1 : mask_->mode_ == MaskUtility ? 2 : 0;
        VfxPlayerManager::PlayOn("MaskInEffect", mask_->transform, state);
      }
      // A mask held by the tutorial stays frozen; otherwise the respawn gives its movement back.
      if (!mask_->tutorialHeld_) mask_->frozen_ = false;
      mask_->dead_ = false;
    }
    // Has to be cleared before the idle pose is requested: while it is set, SetAnimationState
    // holds the respawn pose against everything but death.
    respawning_ = false;
    animState_ = currentForm_ * 5;
    if (currentForm_ >= FormOffence) RestartAnimator(formChangeEffect_, 0);
    SetAnimationState(IdleAnimation());
  }

  // The sign of the vertical speed picks the airborne pose in every step, so the change from rise
  // to fall needs no event.
  if (rigidBody_ != nullptr && state_ != PlatformerAction) {
    if (rigidBody_->velocity.y < 0.0f) SetAnimationState(currentForm_ * 5 + AnimFall);
    else if (rigidBody_->velocity.y > 0.0f) SetAnimationState(currentForm_ * 5 + AnimRise);
  }

  if (ironBody_) {
    // State 0 is the opening; once it has stopped, state 1 takes over for as long as the iron body
    // is held, and the state test keeps it from being restarted.
    if (ironBodyAnimator_ != nullptr && !ironBodyAnimator_->playing && ironBodyAnimator_->currentState != 1) {
      RestartAnimator(ironBodyAnimator_, 1);
    }
    // Read here and not with the other input, so that letting go still ends the iron body while
    // input is blocked or controlled_ is false.
    if (Input::IsKeyReleased(kShift) || IsPadReleased(ControllerInput::LeftTrigger)) EndHeldAction();
  } else if (ironBodyAnimator_ != nullptr && !ironBodyAnimator_->playing) {
    ironBodyAnimator_->owner->SetActive(false, true);
  }

  if (dashTimer_ > 0.0f) {
    // The timer is reduced in the same step that started the dash. With a period of 0.2 and a step
    // of 0.02, the velocity is applied for about ten steps, and the cooldown begins only after the
    // last one.
    dashTimer_ -= dt;
    if (rigidBody_ != nullptr) {
      rigidBody_->ignoreFriction = true;
      rigidBody_->cappedVelocity = false;
      rigidBody_->SetVelocity(dashVelocity_);
    }
    SetAnimationState(AnimDash);
    if (dashTimer_ <= 0.0f) {
      dashTimer_ = 0.0f;
      if (rigidBody_ != nullptr) rigidBody_->cappedVelocity = true;
      dashCooldownTimer_ = FacelessScaled(dashCooldown_);
      dashCooldownMax_ = dashCooldownTimer_;
    }
  }

  if (invulnerableTimer_ > 0.0f) invulnerableTimer_ -= dt;
  // Both marks last a single step: they have to be set again before the next Update to have an
  // effect there.
  npc_ = nullptr;
  inputBlockedThisStep_ = false;
  if (userInterface_ != nullptr) userInterface_->SetPlayerCooldown(CooldownFill());
}

// Gives the part of the current form's cooldown that is left: 0.5 of 2 seconds gives 0.25, and
// ready gives 0. The check on the maximum avoids a division by zero when god mode has set a
// cooldown to 0.
float Player::CooldownFill() const {
  auto share = [](float timer, float maximum) { return timer > 0.0f && maximum > 0.0f ? timer / maximum : 0.0f; };
  switch (currentForm_) {
    case FormOffence: return share(attackTimer_, attackCooldownMax_);
    case FormUtility: return share(dashCooldownTimer_, dashCooldownMax_);
    case FormDefence: return share(defenceCooldownTimer_, defenceCooldownMax_);
  }
  return 0.0f;
}

void Player::LateUpdate() {
  UpdateIdleCollider();
  // A hit waits here when TakeDamage saw that the shield had been touched in the same step; only
  // now is it decided whether the shield stood between its source and the body.
  if (pendingHitSource_ == nullptr) return;
  bool blocked = false;
  if (mask_ != nullptr && mask_->shield_ != nullptr && mask_->shield_->touchedThisStep_) {
    const vec2 here = transform->globalPosition;
    const vec2 from = pendingHitSource_->globalPosition;
    const vec2 aim = mask_->shield_->aim_;
    // The vector from the source to the body is compared with the aim. With aim (1, 0), the body
    // at x 2 and the source at x 5, the product is -3 and the hit is blocked; from x -1 it is 3
    // and the hit goes through.
    blocked = (here.x - from.x) * aim.x + (here.y - from.y) * aim.y < 0.0f;
  }
  // The waiting hit is cleared before it is applied, and it is passed on without a source, which
  // keeps TakeDamage from putting it off again.
  const float damage = pendingHitDamage_;
  pendingHitSource_ = nullptr;
  pendingHitDamage_ = 0.0f;
  if (!blocked) TakeDamage(damage, nullptr, true);
}

// Contact with an NPC only offers dialogue and does not reach the base, so an NPC never counts as
// ground to land on.
void Player::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other != nullptr ? info.other->owner : nullptr;
  if (other != nullptr) {
    if (NPC* npc = other->GetComponent<NPC>()) {
      npc_ = npc;
      return;
    }
  }
  PlatformerCharacter::OnCollide(info);
}

// ---- Animation ----

void Player::SetAnimationState(int index) {
  // Death overrides every rule below. Any other request passes through them in order, and a
  // refused one leaves both the animator and animState_ as they were.
  if (index != AnimDeath) {
    if (dead_) return;
    // Held until the respawn end takes it over: the blocked-input idle would otherwise replace it
    // the step it stops, and the respawn would never end.
    if (animState_ == AnimRespawn && (respawning_ || (animator_ != nullptr && animator_->playing))) return;
    const int idle = currentForm_ * 5 + AnimIdle;
    const int walk = currentForm_ * 5 + AnimWalk;
    // Idle and walk are the weakest poses: once the step has chosen one, they give way. That is
    // how a jump start survives the walk key handled just after it.
    if (animChosenThisStep_ && (index == idle || index == walk)) return;
    const bool animatorPlays = animator_ != nullptr && animator_->playing;
    // Attack and dash play to their end; a new pose can replace them only when the animator has
    // stopped.
    if ((animState_ == AnimAttack || animState_ == AnimDash) && animatorPlays) return;
    if (animState_ == currentForm_ * 5 + AnimJumpStart && index != AnimAttack && animatorPlays) return;
    // In the air only rise, fall, attack, dash and respawn are accepted, so idle or walk from the
    // input does not replace the airborne pose.
    if (!grounded_ && index != currentForm_ * 5 + AnimRise && index != currentForm_ * 5 + AnimFall &&
        index != AnimAttack && index != AnimDash && index != AnimRespawn) {
      return;
    }
    if (dashTimer_ > 0.0f && index != AnimDash) return;
  }
  // An animator without this state is left as it is, yet animState_ still takes the index, so the
  // game logic moves on regardless.
  if (animator_ != nullptr && index < animator_->stateCount && index != animator_->pendingState) {
    animator_->QueueState(index);
  }
  animState_ = index;
  animChosenThisStep_ = true;
}

// ---- Damage ----

float Player::HitPointsOfPool() const {
  // Body and mask share one pool: with 100 at most, 30 taken by the body and 20 by the mask, 50
  // are left.
  return maxHp_ - damageTaken_ - (mask_ != nullptr ? mask_->maskDamage_ : 0.0f);
}

// Charges the damage to the body's share of the pool and shortens the bar by the same fraction: 20
// out of 100 takes off 0.2. The rate and flag set here let the bar animate the loss.
void Player::ApplyDamage(float applied) {
  damageTaken_ += applied;
  if (innerBar_ == nullptr || maxHp_ <= 0.0f) return;  // no share of a zero pool
  innerBar_->fullPercentRight_ -= applied / maxHp_;
  innerBar_->rightRate_ = hpLerpSpeed_;
  innerBar_->rightAnimating_ = 1.0f;
}

void Player::Die() {
  if (mask_ != nullptr) mask_->Unmerge();
  // Switches at once instead of queueing, because UpdateDeathFade waits for this very animation to
  // stop.
  if (animator_ != nullptr && animator_->stateCount > AnimDeath) animator_->SwitchState(AnimDeath);
  animState_ = AnimDeath;
  animChosenThisStep_ = true;
  PlaySound(SoundDeath);
  if (mask_ != nullptr) mask_->PlaySound(Mask::SoundDeath);
  dead_ = true;
  if (mask_ != nullptr) VfxPlayerManager::PlayAt("MaskDieEffect", mask_->transform->globalPosition, 0);
  // The walk push is cleared along with the velocity; left active, it could set the body moving
  // again.
  ClearSlot(rigidBody_, 0);
  if (rigidBody_ != nullptr) rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
}

// Order matters here: the iron body reduces the hit, the shield may put it off, invulnerability
// may discard it, and only then is the pool charged. God mode and death end the call before all of
// that.
void Player::TakeDamage(float amount, GameObject* source, bool) {
  if (godMode_ || dead_) return;
  // Hits up to 15 lose defence_ as a flat amount, larger ones are halved: with defence_ 5, a 12
  // becomes 7 and a 20 becomes 10. The floor of 0 keeps a strong defence from healing.
  if (ironBody_) amount = amount <= kSmallHitLimit ? std::max(0.0f, amount - defence_) : amount * 0.5f;
  if (source != nullptr && mask_ != nullptr && mask_->shield_ != nullptr &&
      mask_->shield_->touchedThisStep_) {
    pendingHitSource_ = &source->transform;
    pendingHitDamage_ = amount;
    return;
  }
  if (invulnerableTimer_ > 0.0f) return;
  const float left = HitPointsOfPool();
  // Damage is capped at what is left, so a hit of 12 with 8 left applies 8 and empties the pool
  // exactly. Invulnerability is granted only when the hit fits in the pool.
  float applied = left;
  if (amount <= left) {
    invulnerableTimer_ = invulnerableTime_;
    applied = amount;
  }
  ApplyDamage(applied);
  const vec2 here = transform->globalPosition;
  const char* hitEffect = applied >= kBigHit ? "HitEffect" : "SmallHitEffect";
  if (HitPointsOfPool() <= 0.0f) {
    Die();
    PlaySound(SoundHurt);
    PlaySound(SoundHitEffect);
    VfxPlayerManager::PlayAt(hitEffect, here, 0);
    if (mask_ != nullptr) {
      mask_->Stop();
      mask_->SetDead(true);
    }
    return;
  }
  // A hit that the defence reduced to 0 ends here, without sound or effect.
  if (applied <= 0.0f) return;
  PlaySound(SoundHurt);
  PlaySound(SoundHitEffect);
  VfxPlayerManager::PlayAt(hitEffect, here, 0);
  if (applied >= kBigHit) {
    StartInvulnerability(invulnerableTime_);
    if (mask_ != nullptr && faced_) mask_->StartInvulnerability(invulnerableTime_);
  }
}

// Follows TakeDamage but ignores the shield and the invulnerable time, grants no invulnerability
// afterwards and shows no hit effect. The iron body still reduces the amount.
void Player::TakeDirectDamage(float amount) {
  if (godMode_ || dead_) return;
  if (ironBody_) amount = amount <= kSmallHitLimit ? std::max(0.0f, amount - defence_) : amount * 0.5f;
  const float left = HitPointsOfPool();
  const float applied = amount <= left ? amount : left;
  ApplyDamage(applied);
  if (HitPointsOfPool() <= 0.0f) {
    Die();
    if (mask_ != nullptr) {
      mask_->Stop();
      mask_->SetDead(true);
    }
    return;
  }
  if (applied > 0.0f) {
    PlaySound(SoundHurt);
    PlaySound(SoundHitEffect);
  }
}

// Sets the timer to the given time instead of adding to it, and lets the animator flash for just
// as long.
void Player::StartInvulnerability(float seconds) {
  if (animator_ != nullptr) animator_->Flash(seconds);
  invulnerableTimer_ = seconds;
}

void Player::Freeze(bool alsoEnemies) {
  ClearSlot(rigidBody_, 0);
  SetAnimationState(IdleAnimation());
  frozen_ = true;
  if (mask_ != nullptr) mask_->Stop();
  if (!alsoEnemies) return;
  for (BasicEnemy* enemy : BasicEnemyList) {
    enemy->frozen_ = true;
    // An enemy that has a patrol state returns to it, unless something else is driving it.
    if (enemy->patrolState_ != nullptr && !enemy->externallyDriven_) enemy->SwitchState(enemy->patrolState_);
  }
}

// Both shares of the pool have to be refilled, as the mask's damage lowers the same total. The bar
// is set straight to full and its animation stopped, so an old loss does not go on sliding.
void Player::RestoreHealth() {
  damageTaken_ = 0.0f;
  if (mask_ != nullptr) mask_->RestoreHealth(-1.0f);
  if (innerBar_ == nullptr) return;
  innerBar_->fullPercentRight_ = innerBar_->partialPercentRight_ = 1.0f;
  innerBar_->fullPercentLeft_ = innerBar_->partialPercentLeft_ = 0.0f;
  innerBar_->rightAnimating_ = 0.0f;
  innerBar_->leftAnimating_ = 0.0f;
}

// Runs in every step but acts only after the death animation has stopped, and then keeps asking
// until the screen is covered. That way the move to the checkpoint happens out of sight.
void Player::UpdateDeathFade() {
  if (!dead_ || animState_ != AnimDeath || animator_ == nullptr || animator_->playing) return;
  if (characterHooks.coverScreenForRespawn == nullptr || !characterHooks.coverScreenForRespawn()) return;
  // Only the body's damage is cleared here; the mask's share follows when Update ends the respawn.
  damageTaken_ = 0.0f;
  dead_ = false;
  // Input stays blocked through the black hold; the fade starts the respawn animation as it
  // clears (StartRespawnAnimation), so the respawn ends once and only then.
  respawning_ = true;
  if (mask_ != nullptr) mask_->Unmerge();
  MoveToCheckpoint();
}

// False covers both a hook that is not set and a hook that could not move the body, so callers can
// fall back in either case.
bool Player::MoveToCheckpoint() {
  return characterHooks.moveToCheckpoint != nullptr && characterHooks.moveToCheckpoint();
}

void Player::ReturnToCheckpoint() {
  if (dead_) return;  // the death's own fade brings it back
  if (mask_ != nullptr && mask_->merged_) mask_->Unmerge();
  if (!MoveToCheckpoint()) {
    // No checkpoint published: the level's start is the only safe place left.
    transform->SetPosition(levelStart_);
  }
  if (rigidBody_ != nullptr) {
    ClearSlot(rigidBody_, 0);
    rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
  }
  // A dash still running would set its velocity again in the next Update and carry the body away
  // from where it was just put.
  dashTimer_ = 0.0f;
  StartRespawnAnimation();
}

void Player::StartRespawnAnimation() {
  respawning_ = true;
  // Written directly, because SetAnimationState could refuse the respawn, for instance while an
  // attack or dash is still playing.
  animState_ = AnimRespawn;
  animChosenThisStep_ = true;
  if (animator_ == nullptr || animator_->stateCount <= AnimRespawn) return;
  // Switched, then played from its first frame: a queued state would be dropped by Play, and the
  // looping idle left playing would never let the respawn end.
  animator_->SwitchState(AnimRespawn);
  animator_->Play();
}

void Player::PauseFootsteps() {
  if (soundPlayer_ == nullptr) return;
  if (SoundFootsteps >= static_cast<int>(soundPlayer_->entries_.size())) return;
  SoundEntry& entry = soundPlayer_->entries_[SoundFootsteps];
  // Only an interruptible sound with a channel of its own can be paused; the footsteps then stay
  // on that channel instead of being stopped.
  if (entry.type == Interruptible && !entry.channel.IsNone() && fmodSystem != nullptr) {
    fmodSystem->SetPaused(entry.channel, true);
  }
}

void Player::PlaySound(int index) {
  if (soundPlayer_ == nullptr || index < 0 || index >= static_cast<int>(soundPlayer_->entries_.size())) return;
  soundPlayer_->Play(index);
}

// ---- Mode data ----

void Player::SaveModeData() {
  using namespace PersistentModeData;
  // The mask stores its own entries first, so one call on the player saves both characters.
  if (mask_ != nullptr) mask_->SaveModeData();
  playerValues[PlayerModeKey] = currentForm_;
  playerActions[PlayerMoveKey] = formAction_;
  playerActions[PlayerSwitchKey] = nextForm_;
  playerActions[PlayerSortKey] = sortCharges_;
  weaponTypes[PlayerWeaponKey] = weapon_ != nullptr ? weapon_->weaponType_ : WeaponNone;
}

void Player::LoadModeData() {
  using namespace PersistentModeData;
  if (mask_ != nullptr) mask_->LoadModeData();
  currentForm_ = playerValues[PlayerModeKey];
  // A key that was never saved reads as 0, and a value outside the known forms falls back to
  // FormNone, which makes OnInit look for the first enabled form.
  if (currentForm_ < FormNone || currentForm_ > FormDefence) currentForm_ = FormNone;
  // None stands for an entry never saved, so the operation already set on the player stays. The
  // next two lines follow the same rule.
  if (playerActions[PlayerMoveKey] != PlayerOperation::None) formAction_ = playerActions[PlayerMoveKey];
  if (playerActions[PlayerSwitchKey] != PlayerOperation::None) nextForm_ = playerActions[PlayerSwitchKey];
  if (playerActions[PlayerSortKey] != PlayerOperation::None) sortCharges_ = playerActions[PlayerSortKey];
  const int type = weaponTypes[PlayerWeaponKey];
  // A stored 0 is what a missing key yields, so it is turned into WeaponNone instead of being used
  // as a type.
  if (weapon_ != nullptr) weapon_->weaponType_ = type == 0 ? WeaponNone : type;
}

// Changes only the stored values; a live player keeps its form until LoadModeData runs again. The
// operations get real defaults instead of None, so that loading does overwrite what the player
// holds.
void Player::ResetModeData() {
  using namespace PersistentModeData;
  Mask::ResetModeData();
  playerValues[PlayerModeKey] = FormNone;
  playerActions[PlayerMoveKey] = PlayerOperation::NoFormAction;
  playerActions[PlayerSwitchKey] = PlayerOperation::SwitchToOffence;
  playerActions[PlayerSortKey] = PlayerOperation::SortChargesForm0;
  weaponTypes[PlayerWeaponKey] = WeaponNone;
}
