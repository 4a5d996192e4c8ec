#pragma once
#include "objects/component.h"

class Fade : public Component {
 public:
  static constexpr const char* TypeName = "class Fade";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
