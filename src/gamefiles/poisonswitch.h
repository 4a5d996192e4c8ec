/*
 * A Switch subclass that adds a type name and overrides, but no state.
 */
#pragma once
#include "gamefiles/switch.h"

class PoisonSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class PoisonSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
