#pragma once
#include "gamefiles/bullet.h"
#include "system/canplaysound.h"

class BossRock : public Bullet, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BossRock";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
