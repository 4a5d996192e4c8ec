#include "gamefiles/levelobjects/poisonswitch.h"

#include "components/animator.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/gameobject.h"

std::string PoisonSwitch::Serialize() { return std::string(TypeName) + "\n" + Switch::Serialize(); }

bool PoisonSwitch::Deserialize(std::istream& stream) {
  ReadSwitchBlock(stream);
  return true;
}

Component* PoisonSwitch::Clone() { return new PoisonSwitch(*this); }

GameObject* PoisonSwitch::EffectObject() const {
  if (transform->children.empty()) return nullptr;
  return transform->children[0]->owner;
}

void PoisonSwitch::OnInit() {
  Switch::OnInit();
  GameObject* effect = EffectObject();
  effectAnimator_ = effect ? effect->GetComponent<Animator>() : nullptr;
}

void PoisonSwitch::OnCollide(CollisionInfo&) {
  TriggerableInterface* target = FirstTarget();
  if (target && target->Trigger()) NotifyGroup();
}

void PoisonSwitch::OnTargetTriggered() {
  if (animator_) animator_->QueueState(0);
  if (GameObject* effect = EffectObject()) effect->SetActive(true, true);
  if (effectAnimator_) effectAnimator_->QueueState(0);
}

void PoisonSwitch::Update() {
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
