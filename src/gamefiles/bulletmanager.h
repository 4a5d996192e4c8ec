#pragma once
#include "managers/manager.h"

class Bullet;

class BulletManager : public Manager<Bullet> {
 public:
  static constexpr const char* TypeName = "class BulletManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
