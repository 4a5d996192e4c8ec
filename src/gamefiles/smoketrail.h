/*
 * A plain Component subclass with no fields and no update hook declared.
 */
#pragma once
#include "objects/component.h"

class SmokeTrail : public Component {
 public:
  static constexpr const char* TypeName = "class SmokeTrail";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
