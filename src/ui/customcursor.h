#pragma once
#include "objects/component.h"

class CustomCursor : public Component {
 public:
  static constexpr const char* TypeName = "class CustomCursor";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
