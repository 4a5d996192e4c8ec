#pragma once
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "components/canplaysound.h"

class SoundPlayer;

// A platform-like door that sounds when it moves and turns back when triggered mid-way.
class LogDoor : public TriggeredMovingPlatform, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class LogDoor";

  SoundPlayer* soundPlayer_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  bool Trigger() override;
};
