#pragma once
#include "objects/component.h"
#include "components/canplaysound.h"

class SoundPlayer;

// Starts the level music; the boss switches it to the fight music through the same player.
class BackgroundSoundPlayer : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BackgroundSoundPlayer";

  SoundPlayer* soundPlayer_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
};
