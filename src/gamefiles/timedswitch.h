/*
 * A Switch with its own type name and no added data or behaviour.
 */
#pragma once
#include "gamefiles/switch.h"

class TimedSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class TimedSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
