#pragma once
#include "objects/component.h"

class MaskIconUI : public Component {
 public:
  static constexpr const char* TypeName = "class MaskIconUI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
