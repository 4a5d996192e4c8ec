#pragma once
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "managers/manager.h"

class Bullet;
class Transform;

// Builds one pool of bullet copies per prefab at level init; the pool index is a WeaponType.
class BulletManager : public Manager<Bullet> {
 public:
  static constexpr const char* TypeName = "class BulletManager";

  unsigned int numberOfPrefabs_ = 0;      // "Number of prefabs"
  std::vector<std::string> prefabPaths_;  // one prefab per pool
  std::vector<int> poolSizes_;            // copies per pool

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Launches the first idle bullet of the shooter's weapon pool toward the target; nothing when
  // the weapon fires nothing, has no pool or every bullet of the pool is in flight.
  static void Fire(Transform* shooter, vec2 target);
};
