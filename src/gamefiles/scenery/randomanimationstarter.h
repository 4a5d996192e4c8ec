#pragma once
#include "objects/component.h"

// Starts its object's animation at a random cell so identical sprites do not move in step.
class RandomAnimationStarter : public Component {
 public:
  static constexpr const char* TypeName = "class RandomAnimationStarter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
};
