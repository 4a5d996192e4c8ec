#pragma once
#include <vector>

#include "gamefiles/levelobjects/switch.h"

// Starts its first target (a Poison) and shows its effect child while the poison is off.
class PoisonSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class PoisonSwitch";

  Animator* effectAnimator_ = nullptr;
  // Who touched the valve in the collision pass before and in this one: only an arrival starts
  // the poison, so a body or mask resting on the valve does not hold the fog on for good.
  std::vector<GameObject*> touchingBefore_, touchingNow_;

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
