#pragma once
#include "graphics/mathutils.h"
#include "managers/manager.h"

class Bullet;
class Transform;

class BulletManager : public Manager<Bullet> {
 public:
  static constexpr const char* TypeName = "class BulletManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Launches the first idle bullet of the shooter's weapon pool toward a world point.
  static void Fire(Transform* shooter, vec2 target) {}
};
