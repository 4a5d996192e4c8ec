#pragma once
#include "objects/component.h"

class FlashingControls : public Component {
 public:
  static constexpr const char* TypeName = "class FlashingControls";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
