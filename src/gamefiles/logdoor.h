/*
 * Declares a triggered platform that can also play sounds and overrides only saving, loading and
 * cloning.
 */
#pragma once
#include "gamefiles/triggeredmovingplatform.h"
#include "system/canplaysound.h"

class LogDoor : public TriggeredMovingPlatform, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class LogDoor";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
