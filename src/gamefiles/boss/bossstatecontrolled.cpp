/*
 * Suspends the boss's own actions while it is being controlled, then takes it through stagger and
 * recovery back to Move. Enter and Exit mirror each other on the action timer and head_. Update
 * idles at step 0 and works only at steps 2 and 3.
 */
#include "gamefiles/boss/bossstatecontrolled.h"

#include "components/animator.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

void BossStateControlled::Enter() {
  boss_->SetBodyAnimation(0);
  boss_->SetArmAnimation(0);
  boss_->actionTimerRunning_ = false;
  boss_->PlaySound(BossSound::Possessed);
  if (head_ != nullptr) head_->SetActive(true, true);
  // Found on the first entry and kept; a failed search is repeated on the next entry.
  if (controls_ == nullptr) {
    GameObject* area = GameObject::FindWithTag("Boss Control Area");
    controls_ = area != nullptr ? area->GetComponent<BossControls>() : nullptr;
  }
  if (hand_ == nullptr) hand_ = boss_->swingingHand_;
  step_ = 0;
}

void BossStateControlled::Exit() {
  boss_->actionTimerRunning_ = true;
  if (head_ != nullptr) head_->SetActive(false, true);
  if (controls_ != nullptr) controls_->CancelMerge();
  if (hand_ != nullptr)
    for (Animator* arm : hand_->segmentAnimators_)
      if (arm != nullptr) arm->Play();
}

void BossStateControlled::Update() {
  const bool bodyPlaying = bossAnimator_ != nullptr && bossAnimator_->playing;
  if (step_ == 2) {
    // timer_ starts to run down only after the stagger animation has stopped, so the two times add
    // up.
    if (bodyPlaying) return;
    timer_ -= fixedDeltaTime;
    if (timer_ <= 0.0f) {
      step_ = 3;
      boss_->SetBodyAnimation(13);
      boss_->SetArmAnimation(13);
    }
  } else if (step_ == 3) {
    if (!bodyPlaying) {
      boss_->requestedStateId_ = BossStateMoveId;
      // Step 4 matches no branch, so Move is requested once.
      step_ = 4;
    }
  }
}
