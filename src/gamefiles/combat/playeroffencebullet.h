#pragma once
#include "gamefiles/combat/bullet.h"

// The body's slash: hits each character once per flight and flies on. In its first contact pass
// it also reaches over the whole body and a short way in front, feet to head, so an enemy pressed
// against the body or standing lower than its middle is not flown over.
class PlayerOffenceBullet : public Bullet {
 public:
  static constexpr const char* TypeName = "class PlayerOffenceBullet";
  static constexpr float kReachAhead = 90.0f;  // world units past the body's front edge

  bool reaching_ = false;  // the box covers the reach until this step's contacts are done

  std::string Serialize() override;
  Component* Clone() override;
  void Launch(Transform* shooter, vec2 target, float damageMultiplier) override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;

 private:
  void CoverReach(const Transform& shooter, float facing);
  void EndReach();
};
