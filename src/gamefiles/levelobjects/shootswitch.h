#pragma once
#include "gamefiles/levelobjects/switch.h"
#include "components/canplaysound.h"

#include <vector>

class SoundPlayer;

// Fires its targets when hit and toggles its look with the rest of its group.
// Animator states: 0 then 1 the activated look, 2 then 3 the other.
class ShootSwitch : public Switch, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class ShootSwitch";

  SoundPlayer* soundPlayer_ = nullptr;
  int animationState_ = 0;
  // What touched it this step and the step before: a shot that flies on through the switch
  // touches it for several steps and is one hit.
  std::vector<const GameObject*> touching_, touchedLastStep_;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void OnTargetTriggered() override;
};
