/*
 * A fieldless Component that overrides saving, loading and cloning, and declares no update or init
 * hooks.
 */
#pragma once
#include "objects/component.h"

class RandomAnimationStarter : public Component {
 public:
  static constexpr const char* TypeName = "class RandomAnimationStarter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
