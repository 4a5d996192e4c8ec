#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Character;
class Collider;

// The hit area of an enemy's attack, on a child object with its own collider. An attack arms it;
// after the delay it is on for exactly one collision pass, shifted by the offset.
class CharacterAttackRegion : public Component {
 public:
  static constexpr const char* TypeName = "class CharacterAttackRegion";

  vec2 offset_{0.0f, 0.0f};
  float damage_ = 0.0f;
  Character* parentChar_ = nullptr;
  Collider* parentCollider_ = nullptr;
  bool armed_ = false;
  bool live_ = false;
  float delayTimer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;

  // Called by the attacks: the region goes live one step after the delay has run out.
  void Arm(float delay);
};
