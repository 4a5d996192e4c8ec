/*
 * A Switch subclass with no data of its own, so its type name identifies it.
 */
#pragma once
#include "gamefiles/switch.h"

class PlayerCollideSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class PlayerCollideSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
