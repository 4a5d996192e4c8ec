/*
 * Declares a component with no fields, whose overrides cover only saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class BossRockThrower : public Component {
 public:
  static constexpr const char* TypeName = "class BossRockThrower";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
