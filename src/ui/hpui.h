#pragma once
#include "objects/component.h"

class HpUI : public Component {
 public:
  static constexpr const char* TypeName = "class HpUI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
