#pragma once
#include "objects/component.h"

class PlayerIconUI : public Component {
 public:
  static constexpr const char* TypeName = "class PlayerIconUI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
