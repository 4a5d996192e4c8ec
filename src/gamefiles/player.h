#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"
#include "system/canplaysound.h"

class Player : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Player";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
