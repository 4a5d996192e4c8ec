/*
 * Declares a component that holds no data and overrides only saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class CharacterAttackRegion : public Component {
 public:
  static constexpr const char* TypeName = "class CharacterAttackRegion";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
