/*
 * A Switch that also inherits CanPlaySound; it adds no fields, just a type name and overrides.
 */
#pragma once
#include "gamefiles/switch.h"
#include "system/canplaysound.h"

class ShootSwitch : public Switch, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class ShootSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
