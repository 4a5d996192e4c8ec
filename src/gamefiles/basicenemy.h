#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"
#include "system/canplaysound.h"

class BasicEnemy : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BasicEnemy";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Set by the tutorial's enemy controller: no AI state, the enemy moves only when driven.
  bool externallyDriven_ = false;
  void StartAttack(int kind) {}  // 1 forward, 0 upward
};
