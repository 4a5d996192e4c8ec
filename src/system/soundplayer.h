/*
 * A component that adds no fields of its own, so copying it is enough to clone it.
 */
#pragma once
#include "objects/component.h"

class SoundPlayer : public Component {
 public:
  static constexpr const char* TypeName = "class SoundPlayer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
