#pragma once
#include <vector>

#include "gamefiles/combat/bullet.h"
#include "components/canplaysound.h"

class Prefab;
class SmokeTrail;
class SoundPlayer;

// The flower turret's shell: leaves smoke puffs behind and explodes on what it meets.
class FlowerTurretBullet : public Bullet, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class FlowerTurretBullet";

  SoundPlayer* soundPlayer_ = nullptr;  // 0 "Shoot", 1 "Hit"
  Prefab* smokeTrailPrefab_ = nullptr;  // "Smoke Trail Prefab"
  std::vector<SmokeTrail*> smokes_;     // the puffs made at OnInit (non-owning)
  float distBetweenSmoke_ = 0.0f;       // "Dist Between Smoke"
  float distanceSinceLastPuff_ = 0.0f;
  unsigned int nextPuffIndex_ = 0;
  unsigned int maxNumOfSmokes_ = 0;     // "Max Num of Smokes"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void Launch(Transform* shooter, vec2 target, float damageMultiplier) override;

  void PlaySound(int index);
};
