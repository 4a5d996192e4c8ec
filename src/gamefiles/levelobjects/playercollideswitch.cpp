#include "gamefiles/levelobjects/playercollideswitch.h"

#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "components/animator.h"
#include "objects/gameobject.h"

std::string PlayerCollideSwitch::Serialize() {
  return std::string(TypeName) + "\n" + Switch::Serialize();
}

bool PlayerCollideSwitch::Deserialize(std::istream& stream) {
  ReadSwitchBlock(stream);
  return true;
}

Component* PlayerCollideSwitch::Clone() { return new PlayerCollideSwitch(*this); }

bool PlayerCollideSwitch::RidesALiftBackAtItsStart() const {
  if (transform == nullptr || transform->parent == nullptr || transform->parent->owner == nullptr) return false;
  auto* lift = transform->parent->owner->GetComponent<TriggeredMovingPlatform>();
  return lift != nullptr && lift->atStart_ && !lift->moving_ && lift->CarriesItsOwnPad();
}

void PlayerCollideSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info)) return;
  // A lift's own pad is good for every ride: once the lift is back down, it fires again.
  if (stepFlag_ && RidesALiftBackAtItsStart()) stepFlag_ = false;
  if (stepFlag_) return;
  for (GameObject* target : targetObjects_) {
    if (target == nullptr) continue;
    if (auto* triggerable = target->GetComponent<TriggerableInterface>()) triggerable->Trigger();
  }
  ActivateCamera();
  // A pad with a lit look shows it answered.
  if (animator_ != nullptr && animator_->states.size() > 1) animator_->QueueState(1);
  stepFlag_ = true;
}
