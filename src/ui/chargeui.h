#pragma once
#include "objects/component.h"

class ChargeUI : public Component {
 public:
  static constexpr const char* TypeName = "class ChargeUI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
