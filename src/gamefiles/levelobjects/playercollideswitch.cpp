#include "gamefiles/levelobjects/playercollideswitch.h"

#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/gameobject.h"

std::string PlayerCollideSwitch::Serialize() {
  return std::string(TypeName) + "\n" + Switch::Serialize();
}

bool PlayerCollideSwitch::Deserialize(std::istream& stream) {
  ReadSwitchBlock(stream);
  return true;
}

Component* PlayerCollideSwitch::Clone() { return new PlayerCollideSwitch(*this); }

void PlayerCollideSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info) || stepFlag_) return;
  for (GameObject* target : targetObjects_) {
    if (target == nullptr) continue;
    if (auto* triggerable = target->GetComponent<TriggerableInterface>()) triggerable->Trigger();
  }
  ActivateCamera();
  stepFlag_ = true;
}
