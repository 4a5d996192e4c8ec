/*
 * Declares a component that adds no data of its own, only text form and cloning.
 */
#pragma once
#include "objects/component.h"

class BossAttackRegion : public Component {
 public:
  static constexpr const char* TypeName = "class BossAttackRegion";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
