#pragma once
#include "objects/component.h"

class Character : public Component {
 public:
  static constexpr const char* TypeName = "class Character";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
