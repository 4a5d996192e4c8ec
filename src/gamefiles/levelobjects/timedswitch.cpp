/*
 * Opens the first target on contact and closes it with a second Trigger when the time is up. An
 * accepted contact goes through NotifyGroup, whose OnTargetTriggered call marks this switch as
 * activated. Update then advances the timer, shows the count-down and calls Close at the end.
 */
#include "gamefiles/levelobjects/timedswitch.h"

#include <algorithm>

#include "components/animator.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

namespace {
constexpr int kOpenedState = 0;
constexpr int kClosingState = 6;
constexpr int kIdleState = 7;
}  // namespace

std::string TimedSwitch::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Switch::Serialize(); }

bool TimedSwitch::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  ReadSwitchBlock(stream);
  return true;
}

void TimedSwitch::Fields(FieldVisitor& v) { v.Field("Duration To Be Opened", durationOpen_); }

Component* TimedSwitch::Clone() { return new TimedSwitch(*this); }

void TimedSwitch::OnInit() {
  Switch::OnInit();
  if (animator_) animator_->QueueState(kIdleState);
  // Set to the full time but not running, so nothing closes before a first contact.
  openTimer_ = durationOpen_;
  running_ = false;
}

void TimedSwitch::RestartTimer() {
  openTimer_ = 0.0f;
  running_ = true;
}

void TimedSwitch::StartGlow() {
  if (glower_ == nullptr || FirstTarget() == nullptr) return;
  // Covers the longer of the two times: a target of 2 s and an opening of 5 s pass 5 to the
  // glower.
  glower_->StartTimedFade(std::max(FirstTarget()->GetDuration(), durationOpen_));
}

void TimedSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info)) return;
  TriggerableInterface* target = FirstTarget();
  if (target == nullptr) return;
  // Already open: another Trigger is how Close shuts the target, so a touch now only restarts the
  // time.
  if (activated_) {
    RestartTimer();
    StartGlow();
    if (animator_) animator_->QueueState(kOpenedState);
    return;
  }
  // A refusal leaves timer, look and group untouched.
  if (!target->Trigger()) return;
  RestartTimer();
  NotifyGroup();
  StartGlow();
}

void TimedSwitch::OnTargetTriggered() {
  RestartTimer();
  if (animator_) animator_->QueueState(kOpenedState);
  activated_ = true;
}

void TimedSwitch::Close() {
  running_ = false;
  if (animator_) animator_->QueueState(kClosingState);
  if (TriggerableInterface* target = FirstTarget()) target->Trigger();
  // Other kinds of switch in the group are told of the closing. Timed ones, this one included, are
  // skipped because their OnTargetTriggered would restart the timer and mark them open again.
  if (!groupIndexes_.empty() && groupIndexes_[0] < targetGroups.size()) {
    const std::vector<SwitchTargetEntry> group = targetGroups[groupIndexes_[0]];
    for (const SwitchTargetEntry& entry : group)
      if (entry.owner && dynamic_cast<TimedSwitch*>(entry.owner) == nullptr) entry.owner->OnTargetTriggered();
  }
  activated_ = false;
}

void TimedSwitch::Update() {
  if (running_) {
    if (openTimer_ < durationOpen_) openTimer_ += fixedDeltaTime;
    if (openTimer_ >= durationOpen_) {
      Close();
      // Leaves before the count-down below can replace the closing state.
      return;
    }
    // The duration is above zero here, since zero or less has already closed above.
    const float r = openTimer_ / durationOpen_;
    int state = -1;
    // The limits are sevenths of the duration. With 10 s, 5 s in gives r = 0.5 and state 2; before
    // about 2.9 s state stays -1 and the opened look remains.
    if (r >= 0.857143f) state = 5;
    else if (r >= 0.714286f) state = 4;
    else if (r >= 0.571429f) state = 3;
    else if (r >= 0.428571f) state = 2;
    else if (r >= 0.285714f) state = 1;
    if (state >= 0 && animator_) animator_->QueueState(state);
    return;
  }
  // Waits for the closing clip to end, and the state check avoids queueing idle again and again.
  if (animator_ && !animator_->playing && animator_->currentState != kIdleState)
    animator_->QueueState(kIdleState);
}

void TimedSwitch::DrawInspector() {
  Switch::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
