#pragma once
#include "objects/component.h"

class VineDoor;

// Opens the arena's vine when the body and the mask stand in it in the same step; closes it once
// both have touched its "Close Trigger" area since.
class BossDoorTrigger : public Component {
 public:
  static constexpr const char* TypeName = "class BossDoorTrigger";

  bool openDoor_ = false;  // "Open Door": stored and edited only
  VineDoor* vine_ = nullptr;
  bool playerInside_ = false;
  bool maskInside_ = false;
  bool playerClose_ = false;
  bool maskClose_ = false;
  bool disabled_ = false;  // until the boss fight starts

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;
};
