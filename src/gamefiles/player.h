#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"
#include "system/canplaysound.h"

class Player : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Player";

  // Set by the camera follow while body and mask are too far apart: walk and jump input ignored.
  bool movementLocked = false;
  int animState_ = 0;  // the animation last chosen; 23 is the respawn
  int currentForm_ = 0;  // PlayerForm: 0 none, 1 Offence, 2 Utility, 3 Defence

  // Full health for body and mask (checkpoints, respawn); the mode data kept for the next level.
  void RestoreHealth() {}
  void SaveModeData() {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
