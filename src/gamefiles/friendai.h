/*
 * A PlatformerCharacter that also carries the CanPlaySound base; it adds no fields of its own.
 */
#pragma once
#include "gamefiles/platformercharacter.h"
#include "system/canplaysound.h"

class FriendAI : public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class FriendAI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
