#pragma once
#include "gamefiles/levelobjects/switch.h"

// Starts its first target (a Poison) and shows its effect child while the poison is off.
class PoisonSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class PoisonSwitch";

  Animator* effectAnimator_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void OnTargetTriggered() override;

 private:
  GameObject* EffectObject() const;
};
