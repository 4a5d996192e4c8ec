/*
 * Lets the player take over the guarding boss's arm with the mask. Update follows the boss's
 * requested state and sets bossGuarding_, which OnCollide needs before it counts how long the
 * merge input is held. A full count leads to TakeControl, after which Update runs the time limit
 * and has Aim move the head each step. Release undoes the takeover, whether the player lets go,
 * time runs out or the mask comes off elsewhere.
 */
#include "gamefiles/boss/bosscontrols.h"

#include <cmath>
#include <cstdlib>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"

namespace {

constexpr uint8_t kRightMouse = 2;
constexpr uint8_t kMiddleMouse = 4;
constexpr int kStickDead = 8689;
constexpr float kKnockbackForce = 2000.0f;
constexpr float kKnockbackTime = 0.2f;

using Input::IsPadHeld;
using Input::IsPadPressed;
using Input::IsPadReleased;

// A stick axis as the aim reads it: 0 inside the dead zone, else truncated to 1/200 steps.
int StickSteps(int value) { return std::abs(value) <= kStickDead ? 0 : value / 200; }

}  // namespace

std::string BossControls::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BossControls::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void BossControls::Fields(FieldVisitor& v) {
  v.Field("Lerp Speed", lerpSpeed_);
  v.Field("Fade Speed", fadeSpeed_);
  v.Field("Time Before Knockback", timeBeforeKnockback_);
  v.Field("Controller Lerp Speed", controllerLerpSpeed_);
}

Component* BossControls::Clone() { return new BossControls(*this); }

// Every lookup may fail and leave null, so the other methods test these pointers before use. The
// merge time is copied from the mask here, so a later change to the mask's value has no effect
// until the next OnInit.
void BossControls::OnInit() {
  maskObject_ = GameObject::FindWithTag("Mask");
  mask_ = maskObject_ != nullptr ? maskObject_->GetComponent<Mask>() : nullptr;
  maskTransform_ = maskObject_ != nullptr ? &maskObject_->transform : nullptr;
  GameObject* bossObject = GameObject::FindWithTag("Boss");
  bossTransform_ = bossObject != nullptr ? &bossObject->transform : nullptr;
  boss_ = bossObject != nullptr ? bossObject->GetComponent<Boss>() : nullptr;
  justReleased_ = false;
  controlling_ = false;
  GameObject* head = GameObject::Find("IKhead");
  ikHead_ = head != nullptr ? &head->transform : nullptr;
  GameObject* arm = GameObject::Find("IKTest");
  armIK_ = arm != nullptr ? arm->GetComponent<IKHandler>() : nullptr;
  initialized_ = true;
  merging_ = false;
  bossGuarding_ = false;
  maskAttachPoint_ =
      transform->parent != nullptr ? transform->parent->FindByName("Mask Attach Point") : nullptr;
  mergeTime_ = mask_ != nullptr ? mask_->timeNeededToMerge_ : 0.0f;
  hint_.Find();
}

// Leaves mergeTimer_ as it is, because OnCollide reloads it whenever a new merge starts. A hold
// that is broken off therefore keeps no progress.
void BossControls::CancelMerge() {
  merging_ = false;
  if (mask_ == nullptr) return;
  mask_->mergeHeld_ = false;
  if (mask_->emitter_ != nullptr) {
    mask_->emitter_->isPlaying = false;
    mask_->emitter_->isEmitting = false;
  }
}

void BossControls::Update() {
  if (!initialized_) OnInit();
  // Lasts from a takeover or a release to the next Update, and keeps OnCollide from starting a
  // merge in between.
  justReleased_ = false;
  if (boss_ == nullptr) return;

  // Compares the remembered guard flag with the boss's requested state, so each branch runs once
  // per change. TakeControl clears bossGuarding_ itself, which keeps the first branch from running
  // and unlocking the mask's follow during the steer; Release unlocks it instead.
  if (bossGuarding_ && boss_->requestedStateId_ != BossStateGuardId) {
    bossGuarding_ = false;
    if (mask_ != nullptr) mask_->followLocked_ = false;
    CancelMerge();
    hint_.GuardEnded();
  } else if (!bossGuarding_ && boss_->requestedStateId_ == BossStateGuardId) {
    bossGuarding_ = true;
    if (mask_ != nullptr) mask_->followLocked_ = true;
    hint_.GuardStarted();
  }

  // Runs before the controlling_ test below, so the area still fades out during a steer. The limit
  // is applied one step late: with a step of 0.1, an alpha of 0.95 becomes 1.05 and is set to 1 on
  // the next pass.
  if (Renderer* area = owner->renderer) {
    const float step = fixedDeltaTime * fadeSpeed_;
    if (bossGuarding_) {
      area->enabled = true;
      area->colour_.w = area->colour_.w < 1.0f ? area->colour_.w + step : 1.0f;
    } else {
      area->colour_.w = area->colour_.w > 0.0f ? area->colour_.w - step : 0.0f;
    }
  }
  if (!controlling_) return;
  // The mask was taken off elsewhere (the body fell): the steer ends, or the mask would stay held
  // on the boss's head while the body comes back behind the shut vine.
  if (mask_ != nullptr && !mask_->merged_) {
    Release(true);
    return;
  }

  // Tests for a press, where OnCollide tests for a hold, so the button still down from the merge
  // does not end the steer at once.
  if (Input::IsKeyPressed(kRightMouse) || Input::IsKeyPressed(kMiddleMouse) ||
      IsPadPressed(ControllerInput::RightShoulder))
    Release(true);
  // Counts down from timeBeforeKnockback_, which TakeControl loads anew for each steer.
  controlTimer_ -= fixedDeltaTime;
  if (controlTimer_ <= 0.0f) {
    Release(true);
    // Comes after Release, so the mask is already unmerged and free to follow when it is pushed.
    // Aim gives it a positive x scale to the right of the boss, so the push of +1 there leads away
    // from the boss.
    if (mask_ != nullptr && maskTransform_ != nullptr)
      mask_->Knockback(vec2{maskTransform_->globalScale.x > 0.0f ? 1.0f : -1.0f, 0.0f},
                       kKnockbackForce, kKnockbackTime);
    return;
  }
  Aim();
}

void BossControls::Aim() {
  // A connected pad wins over the mouse. The stick moves the head at a rate, while the cursor is a
  // point the head eases towards.
  if (Input::IsControllerConnected() && !controllers.empty()) {
    const Platform::PadState& pad = controllers[0].state;
    // A full tilt of 32767 gives 163 stick steps, so the head moves 16.3 * controllerLerpSpeed_ *
    // fixedDeltaTime in one step. There is no limit on the position here.
    headPosition_.x += controllerLerpSpeed_ * StickSteps(pad.gamepad.thumbRX) * 0.1f * fixedDeltaTime;
    headPosition_.y += controllerLerpSpeed_ * StickSteps(pad.gamepad.thumbRY) * 0.1f * fixedDeltaTime;
  } else {
    vec2 cursor = inputHasFocus ? vec2{static_cast<float>(cursorPosition.x),
                                       static_cast<float>(cursorPosition.y)}
                                : vec2{0.0f, 0.0f};
    aimTarget_ = Input::ScreenToWorld(cursor);
    // Covers a fixed share of the remaining distance each step, so the head slows as it nears the
    // cursor. With a lerpSpeed_ of 200 and a step of 0.02 the share is 200 * 0.01 * 0.02 = 0.04.
    headPosition_.x += lerpSpeed_ * (aimTarget_.x - headPosition_.x) * 0.01f * fixedDeltaTime;
    headPosition_.y += lerpSpeed_ * (aimTarget_.y - headPosition_.y) * 0.01f * fixedDeltaTime;
  }
  if (ikHead_ != nullptr) ikHead_->SetPosition(headPosition_);
  if (maskTransform_ == nullptr) return;
  // The mask sits on the attach point and not on headPosition_, which is only the place the head
  // is sent to.
  if (maskAttachPoint_ != nullptr) maskTransform_->SetPosition(maskAttachPoint_->globalPosition);
  // Taking the absolute width first lets the sign be chosen afresh each step. A scale of -2 gives
  // a width of 2, then 2 or -2 by the side of the boss.
  const float width = std::fabs(maskTransform_->globalScale.x);
  const bool rightOfBoss =
      bossTransform_ != nullptr && maskTransform_->globalPosition.x > bossTransform_->globalPosition.x;
  maskTransform_->SetScale(rightOfBoss ? width : -width, maskTransform_->globalScale.y);
}

// Needs mask_ and boss_ to be set; OnCollide, its one caller, has tested both.
void BossControls::TakeControl() {
  Camera::Shake(5.0f, 0.5f, ShakeMode::Decaying);
  mask_->merged_ = true;
  mask_->mergeLocked_ = true;
  if (mask_->mergeMarker_ != nullptr && mask_->mergeMarker_->owner != nullptr) {
    GameObject* sprite = mask_->mergeMarker_->owner;
    sprite->transform.SetPosition(transform->globalPosition);
    sprite->SetActive(true, true);
    mask_->mergeMarker_->pendingState = mask_->mode_;
    mask_->mergeMarker_->delayTimer = 0.0f;
    mask_->mergeMarker_->playing = true;
  }
  if (mask_->trail_ != nullptr) mask_->trail_->ClearParticles();
  // Sets up the time limit and the flag that makes Update run the steer from its next pass on.
  controlTimer_ = timeBeforeKnockback_;
  controlling_ = true;
  hint_.SteerStarted();
  boss_->requestedStateId_ = BossStateControlledId;
  boss_->SetBodyAnimation(0);
  boss_->SetArmAnimation(0);
  boss_->actionTimerRunning_ = false;
  // Cleared here so that Update does not take the change of state for a guard that was broken off.
  bossGuarding_ = false;
  justReleased_ = true;
  if (armIK_ != nullptr) {
    armIK_->follow = true;
    if (armIK_->ownAnimator != nullptr) armIK_->ownAnimator->playing = false;
    // The player places the head now; its key frames would pull it back every step.
    if (armIK_->headChildKeyframer != nullptr) armIK_->headChildKeyframer->enabled = false;
  }
  // The steer starts from where the mask is, so the head does not jump to the place where the last
  // steer ended.
  if (maskTransform_ != nullptr) headPosition_ = maskTransform_->globalPosition;
}

// The hold is counted in contacts: the first one loads the timer and each later one takes off a
// step. A merge time of 1 with a step of 0.02 needs about 50 contacts after the first.
void BossControls::OnCollide(CollisionInfo& info) {
  if (!bossGuarding_ || controlling_ || justReleased_ || mask_ == nullptr || boss_ == nullptr)
    return;
  const bool held = Input::IsKeyHeld(kRightMouse) || IsPadHeld(ControllerInput::RightShoulder);
  if (held && !mask_->merged_) {
    if (!merging_) {
      mergeTimer_ = mergeTime_;
      mask_->mergeHeld_ = true;
      if (mask_->emitter_ != nullptr) {
        mask_->emitter_->target = transform;
        mask_->emitter_->isEmitting = true;
      }
      merging_ = true;
    } else {
      mergeTimer_ -= fixedDeltaTime;
      if (mergeTimer_ <= 0.0f) {
        // Clears the hold and its particles before the takeover, so no merge is left in progress
        // during the steer.
        CancelMerge();
        if (!mask_->merged_) TakeControl();
      }
    }
  }
  if (merging_ &&
      (Input::IsKeyReleased(kRightMouse) || IsPadReleased(ControllerInput::RightShoulder)))
    CancelMerge();
}

void BossControls::Release(bool requestMove) {
  // Either flag is enough to go on. When the mask was taken off elsewhere merged_ is already
  // false, but controlling_ still has to be ended and the arm given back.
  if (mask_ == nullptr || (!mask_->merged_ && !controlling_)) return;
  VfxPlayerManager::PlayAt("UnmergeEffect", transform->globalPosition, 0);
  mask_->PlaySound(Mask::SoundUnmerge);
  mask_->merged_ = false;
  mask_->mergeLocked_ = false;
  mask_->justUnmerged_ = true;
  // As an unmerge from a body: the release that armed it must not unmerge the next body at once.
  mask_->unmergeArmed_ = false;
  if (mask_->maskAnimator_ != nullptr) mask_->maskAnimator_->playing = true;
  if (mask_->trail_ != nullptr) mask_->trail_->isEmitting = true;
  controlling_ = false;
  hint_.SteerEnded(!requestMove);  // the arm striking the boss is the one release without a move
  // Without requestMove the boss's requested state is left alone, so the caller decides what the
  // boss does next.
  if (requestMove && boss_ != nullptr) boss_->requestedStateId_ = BossStateMoveId;
  justReleased_ = true;
  bossGuarding_ = false;
  // Reverses the arm changes of TakeControl, so the arm's own animation drives it again. The
  // head's key frames come back only if they have an animator bound.
  if (armIK_ != nullptr) {
    armIK_->follow = false;
    if (armIK_->ownAnimator != nullptr) armIK_->ownAnimator->playing = true;
    if (armIK_->headChildKeyframer != nullptr && armIK_->headChildKeyframer->boundAnimator != nullptr)
      armIK_->headChildKeyframer->enabled = true;
  }
  // Undoes the lock that Update set when the guard began.
  mask_->followLocked_ = false;
}

void BossControls::DrawInspector() {
  if (InspectFieldsOf(*this, {"Lerp Speed", "Controller Lerp Speed"})) OnInspectorChanged();
}
