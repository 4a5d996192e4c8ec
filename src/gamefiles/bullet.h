#pragma once
#include "objects/component.h"

class Bullet : public Component {
 public:
  static constexpr const char* TypeName = "class Bullet";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
