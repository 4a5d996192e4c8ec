#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"

class DivingEnemy : public ControllableCharacter, public PlatformerCharacter {
 public:
  static constexpr const char* TypeName = "class DivingEnemy";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
