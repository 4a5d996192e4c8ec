#pragma once
#include "objects/component.h"

// Bullet pool index of a shooter; 5 fires nothing.
enum WeaponType : int {
  WeaponMaskOffence = 0,
  WeaponMaskUtility = 1,
  WeaponPlayerOffence = 2,
  WeaponFlowerTurret = 3,
  WeaponBossRockThrow = 4,
  WeaponNone = 5,
};

// Names the pool a shooter fires from and scales the damage of its bullets.
class Weapon : public Component {
 public:
  static constexpr const char* TypeName = "class Weapon";

  int weaponType_ = 0;           // "Weapon Type"
  float damageMultiplier_ = 0.0f;  // "Damage Multiplier"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
