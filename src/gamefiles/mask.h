#pragma once
#include "gamefiles/character.h"
#include "system/canplaysound.h"

class Mask : public Character, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Mask";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
