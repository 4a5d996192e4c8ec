#pragma once
#include "gamefiles/bullet.h"
#include "system/canplaysound.h"

class BossRock : public Bullet, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BossRock";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Stops the rock, plays its break animation and marks it broken (the least form: the mark).
  void Break() { broken_ = true; }
  bool broken_ = false;
};
