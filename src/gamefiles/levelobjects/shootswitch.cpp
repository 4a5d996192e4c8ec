#include "gamefiles/levelobjects/shootswitch.h"

#include "components/animator.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "components/soundplayer.h"

std::string ShootSwitch::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(activated_) + Switch::Serialize();
}

bool ShootSwitch::Deserialize(std::istream& stream) {
  ReadFields(stream, activated_);
  ReadSwitchBlock(stream);
  return true;
}

Component* ShootSwitch::Clone() { return new ShootSwitch(*this); }

void ShootSwitch::OnInit() {
  Switch::OnInit();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  animationState_ = activated_ ? 0 : 2;
  if (animator_) animator_->QueueState(animationState_);
}

void ShootSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info)) return;
  bool accepted = false;
  for (TriggerableInterface* target : triggerables_) {
    if (target == nullptr || !target->Trigger()) continue;
    accepted = true;
    ActivateCamera();
    if (glower_) glower_->StartTimedFade(FirstTarget() ? FirstTarget()->GetDuration() : 0.0f);
  }
  if (accepted) NotifyGroup();
}

void ShootSwitch::OnTargetTriggered() {
  if (soundPlayer_) soundPlayer_->Play(0);
  animationState_ = activated_ ? 2 : 0;
  activated_ = !activated_;
  if (animator_) animator_->QueueState(animationState_);
}

void ShootSwitch::Update() {
  if (animator_ == nullptr || animator_->playing) return;
  const int settled = animationState_ == 2 ? 3 : animationState_ == 0 ? 1 : animationState_;
  if (settled != animationState_) {
    animationState_ = settled;
    animator_->QueueState(animationState_);
  }
}

void ShootSwitch::DrawInspector() {
  Switch::DrawInspector();
  if (InspectBool("Activated", activated_)) OnInspectorChanged();
}
