#pragma once
#include "gamefiles/levelobjects/switch.h"
#include "components/canplaysound.h"

class SoundPlayer;

// Holds its first target triggered while a heavy enough body rests on its top edge: the target
// is triggered once on the press and once on the release.
class WeightSwitch : public Switch, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class WeightSwitch";

  SoundPlayer* soundPlayer_ = nullptr;
  float weightToTrigger_ = 0.0f;  // "Weight To Trigger"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
