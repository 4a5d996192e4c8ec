/*
 * Declares a bullet type that adds no state, only its type name and overrides.
 */
#pragma once
#include "gamefiles/bullet.h"

class MaskOffenceBullet : public Bullet {
 public:
  static constexpr const char* TypeName = "class MaskOffenceBullet";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
