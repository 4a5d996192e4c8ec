/*
 * A component without data of its own, saved and cloned by type; TimedSwitch builds on it.
 */
#pragma once
#include "objects/component.h"

class Switch : public Component {
 public:
  static constexpr const char* TypeName = "class Switch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
