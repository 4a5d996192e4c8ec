/*
 * Turns a contact into one Trigger call on each resolved target and flips the switch's look when a
 * target accepts. OnCollide collects the hitters of the current step and Update moves them into
 * the previous step's list; a hitter found in either list is still passing through. The flip
 * happens in OnTargetTriggered, reached through NotifyGroup, so switches sharing the first target
 * change together.
 */
#include "gamefiles/levelobjects/shootswitch.h"

#include <algorithm>

#include "components/animator.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "components/soundplayer.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string ShootSwitch::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Switch::Serialize(); }

bool ShootSwitch::Deserialize(std::istream& stream) {
  // The own value comes first and the Switch block second, the order in which Serialize writes
  // them.
  ReadFieldsOf(stream, *this);
  ReadSwitchBlock(stream);
  return true;
}

void ShootSwitch::Fields(FieldVisitor& v) { v.Field("Activated", activated_); }

Component* ShootSwitch::Clone() {
  auto* copy = new ShootSwitch(*this);
  // Copied contact lists would make the clone ignore a first hit by an object that was touching
  // the original.
  copy->touching_.clear();
  copy->touchedLastStep_.clear();
  return copy;
}

void ShootSwitch::OnInit() {
  Switch::OnInit();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  // Starts the same clip that OnTargetTriggered would have queued on entering this look.
  animationState_ = activated_ ? 0 : 2;
  if (animator_) animator_->QueueState(animationState_);
}

void ShootSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info)) return;
  const GameObject* hitter = info.other != nullptr ? info.other->owner : nullptr;
  auto touched = [hitter](const std::vector<const GameObject*>& list) {
    return std::find(list.begin(), list.end(), hitter) != list.end();
  };
  // Looked up before the hitter is recorded below; afterwards even a first contact would seem to
  // be a continuing one.
  const bool stillPassing = hitter != nullptr && (touched(touching_) || touched(touchedLastStep_));
  if (hitter != nullptr && !touched(touching_)) touching_.push_back(hitter);
  if (stillPassing) return;
  bool accepted = false;
  for (TriggerableInterface* target : triggerables_) {
    // A target that refuses gets neither camera nor glow, and if all refuse the look stays.
    if (target == nullptr || !target->Trigger()) continue;
    accepted = true;
    ActivateCamera();
    if (glower_) glower_->StartTimedFade(FirstTarget() ? FirstTarget()->GetDuration() : 0.0f);
  }
  if (accepted) NotifyGroup();
}

void ShootSwitch::OnTargetTriggered() {
  if (soundPlayer_) soundPlayer_->Play(0);
  // Reads the flag before the flip: an activated switch queues 2 and then becomes inactive.
  animationState_ = activated_ ? 2 : 0;
  activated_ = !activated_;
  if (animator_) animator_->QueueState(animationState_);
}

void ShootSwitch::Update() {
  touchedLastStep_.swap(touching_);
  // After the swap this holds the contacts of two steps ago, which no longer count.
  touching_.clear();
  if (animator_ == nullptr || animator_->playing) return;
  // When a clip ends, 0 moves on to 1 and 2 to 3. States 1 and 3 map to themselves, so they are
  // queued once.
  const int settled = animationState_ == 2 ? 3 : animationState_ == 0 ? 1 : animationState_;
  if (settled != animationState_) {
    animationState_ = settled;
    animator_->QueueState(animationState_);
  }
}

void ShootSwitch::DrawInspector() {
  Switch::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
