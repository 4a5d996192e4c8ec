#pragma once
#include "objects/component.h"

class UserInterface : public Component {
 public:
  static constexpr const char* TypeName = "class UserInterface";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
