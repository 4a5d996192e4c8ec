#pragma once
#include "objects/component.h"

class Boss;

// The hit zone of the boss's forward swing. Each arming lets one hit through, to the player's body
// or to the mask, whichever it meets first: both draw on one health pool, so a swing over the two
// together costs one hit.
class BossAttackRegion : public Component {
 public:
  static constexpr const char* TypeName = "class BossAttackRegion";

  bool armedForMask_ = false;
  bool armedForPlayer_ = false;
  Boss* boss_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;

  void Arm() { armedForMask_ = armedForPlayer_ = true; }
  void Disarm() { armedForMask_ = armedForPlayer_ = false; }
};
