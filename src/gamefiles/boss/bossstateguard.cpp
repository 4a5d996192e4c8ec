/*
 * Holds a guard pose for a set time, then plays an ending before requesting Move. Enter resets the
 * clock and turns the arm's mirroring around, and Exit undoes the latter however the state is
 * left. In between, ending_ tells Update whether it is timing the guard or waiting for the end
 * animation.
 */
#include "gamefiles/boss/bossstateguard.h"

#include "components/animator.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

void BossStateGuard::Initialize() {
  character_ = parentObj_->GetComponent<Character>();
  body_ = parentObj_->GetComponent<RigidBody2D>();
  boss_ = parentObj_->GetComponent<Boss>();
  bossAnimator_ = boss_ != nullptr ? boss_->animator_ : nullptr;
}

void BossStateGuard::Enter() {
  if (body_ != nullptr) body_->maxSpeed.x = boss_->moveMaxSpeed_;
  elapsed_ = 0.0f;
  boss_->SetBodyAnimation(7);
  boss_->SetArmAnimation(7);
  boss_->actionTimerRunning_ = false;
  ending_ = false;
  boss_->PlaySound(BossSound::Guard);
  if (hand_ == nullptr) hand_ = boss_->swingingHand_;
  if (hand_ != nullptr) hand_->mirrorFactor_ = -1.0f;
}

void BossStateGuard::Exit() {
  boss_->actionTimerRunning_ = true;
  if (hand_ != nullptr) hand_->mirrorFactor_ = 1.0f;
}

void BossStateGuard::Update() {
  elapsed_ += fixedDeltaTime;
  parentObj_->AddDebugInfo("Guard elapsed: ", elapsed_);
  if (!ending_) {
    if (elapsed_ > boss_->guardDuration_) {
      boss_->SetBodyAnimation(11);
      boss_->SetArmAnimation(11);
      ending_ = true;
    }
    // Returning here, even on the tick that starts animation 11, leaves the check for its end to
    // the next Update.
    return;
  }
  if (bossAnimator_ == nullptr || !bossAnimator_->playing) {
    boss_->requestedStateId_ = BossStateMoveId;
    boss_->doingAction_ = false;
    ending_ = false;
  }
}
