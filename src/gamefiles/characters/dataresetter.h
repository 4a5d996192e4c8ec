#pragma once
#include "objects/component.h"

// Placed in the scenes that start a new run: the mask's mode and the player's form go back to
// their defaults when the scene starts.
class DataResetter : public Component {
 public:
  static constexpr const char* TypeName = "class DataResetter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
};
