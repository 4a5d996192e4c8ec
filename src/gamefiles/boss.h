#pragma once
#include "gamefiles/platformercharacter.h"
#include "gamefiles/triggerableinterface.h"
#include "system/canplaysound.h"

class Boss : public PlatformerCharacter, public CanPlaySound, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Boss";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
