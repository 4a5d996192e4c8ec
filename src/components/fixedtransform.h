#pragma once
#include "objects/component.h"

class FixedTransform : public Component {
 public:
  static constexpr const char* TypeName = "class FixedTransform";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
