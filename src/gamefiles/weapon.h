/*
 * A component with no fields of its own; its saved text is its name.
 */
#pragma once
#include "objects/component.h"

class Weapon : public Component {
 public:
  static constexpr const char* TypeName = "class Weapon";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
