#pragma once
#include <cstdint>

#include "gamefiles/platformercharacter.h"
#include "gamefiles/triggerableinterface.h"
#include "system/canplaysound.h"

class Boss : public PlatformerCharacter, public CanPlaySound, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Boss";

  // Written every step by the tile pass: 4 blocks walking right, 8 blocks walking left.
  int32_t tileContacts_ = 0;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
