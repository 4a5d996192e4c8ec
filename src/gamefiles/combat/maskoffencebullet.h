#pragma once
#include "gamefiles/combat/bullet.h"

class Animator;

// The mask's pulse: turns to its heading, hits each character once per flight and lives as long as
// its flight animation.
class MaskOffenceBullet : public Bullet {
 public:
  static constexpr const char* TypeName = "class MaskOffenceBullet";

  Animator* animator_ = nullptr;

  std::string Serialize() override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Launch(Transform* shooter, vec2 target, float damageMultiplier) override;
};
