/*
 * A Bullet subclass that adds no fields, just a type name and the persistence overrides.
 */
#pragma once
#include "gamefiles/bullet.h"

class PlayerOffenceBullet : public Bullet {
 public:
  static constexpr const char* TypeName = "class PlayerOffenceBullet";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
