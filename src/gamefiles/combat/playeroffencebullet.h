#pragma once
#include "gamefiles/combat/bullet.h"

// The body's slash: hits each character once per flight and flies on.
class PlayerOffenceBullet : public Bullet {
 public:
  static constexpr const char* TypeName = "class PlayerOffenceBullet";

  std::string Serialize() override;
  Component* Clone() override;
  void OnCollide(CollisionInfo& info) override;
};
