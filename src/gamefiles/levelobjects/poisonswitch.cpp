/*
 * Triggers its first target when an object newly arrives, and matches its own look and an effect
 * child to whether that target is active. OnCollide fills touchingNow_, and Update hands it on to
 * touchingBefore_, so an object that rests on the switch or is reported twice in a pass counts as
 * one arrival.
 */
#include "gamefiles/levelobjects/poisonswitch.h"

#include <algorithm>

#include "components/animator.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/gameobject.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string PoisonSwitch::Serialize() { return std::string(TypeName) + "\n" + Switch::Serialize(); }

bool PoisonSwitch::Deserialize(std::istream& stream) {
  ReadSwitchBlock(stream);
  return true;
}

Component* PoisonSwitch::Clone() { return new PoisonSwitch(*this); }

GameObject* PoisonSwitch::EffectObject() const {
  // The effect is found by position, so the order of the children matters.
  if (transform->children.empty()) return nullptr;
  return transform->children[0]->owner;
}

void PoisonSwitch::OnInit() {
  Switch::OnInit();
  GameObject* effect = EffectObject();
  effectAnimator_ = effect ? effect->GetComponent<Animator>() : nullptr;
}

void PoisonSwitch::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other ? info.other->owner : nullptr;
  // A contact without an object skips the arrival test and goes straight to the trigger.
  if (other != nullptr) {
    const auto known = [other](const std::vector<GameObject*>& list) {
      return std::find(list.begin(), list.end(), other) != list.end();
    };
    const bool arrived = !known(touchingBefore_) && !known(touchingNow_);
    if (!known(touchingNow_)) touchingNow_.push_back(other);
    // Still resting there from the pass before: the poison it started runs out as it should.
    if (!arrived) return;
  }
  TriggerableInterface* target = FirstTarget();
  // A target that refuses, such as a Poison still running, leaves the group without a notice.
  if (target && target->Trigger()) NotifyGroup();
}

void PoisonSwitch::OnTargetTriggered() {
  if (animator_) animator_->QueueState(0);
  // Update switches the effect off, so it has to be activated again for each run.
  if (GameObject* effect = EffectObject()) effect->SetActive(true, true);
  if (effectAnimator_) effectAnimator_->QueueState(0);
}

void PoisonSwitch::Update() {
  // Done before the return for a missing target, so contacts age in that case too. The swap reuses
  // both buffers.
  touchingBefore_.swap(touchingNow_);
  touchingNow_.clear();
  GameObject* target = targetObjects_.empty() ? nullptr : targetObjects_[0];
  GameObject* effect = EffectObject();
  if (target == nullptr) return;
  if (!target->isActive) {
    if (animator_) animator_->QueueState(1);
    if (effect) effect->SetActive(false, true);
    if (effectAnimator_) effectAnimator_->QueueState(1);
  } else if (effect && effectAnimator_ && !effectAnimator_->playing) {
    effect->SetActive(false, true);
  }
}
