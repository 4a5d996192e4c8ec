#pragma once
#include "objects/component.h"

class Animator;

// One puff behind a turret bullet: whoever activates the object shows it, and it hides itself
// when the animation stops.
class SmokeTrail : public Component {
 public:
  static constexpr const char* TypeName = "class SmokeTrail";

  Animator* animator_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
};
