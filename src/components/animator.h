#pragma once
#include "objects/component.h"

class Animator : public Component {
 public:
  static constexpr const char* TypeName = "class Animator";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
