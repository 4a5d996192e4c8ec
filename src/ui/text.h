#pragma once
#include "objects/component.h"

class Text : public Component {
 public:
  static constexpr const char* TypeName = "class Text";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
