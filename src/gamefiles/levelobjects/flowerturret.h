#pragma once
#include <vector>

#include "gamefiles/levelobjects/obstacle.h"

class Animator;
class GameObject;
class Transform;

// Watches its area: sweeps its barrel while nothing is there, turns toward a target that stays
// two collision passes in a row, charges and fires through the barrel's weapon. Its bullets do
// the damage; the Obstacle values are stored only. Nothing hurts it: the player's shots that meet
// its flower or its stand end there in a puff, so it is seen to shrug them off.
class FlowerTurret : public Obstacle {
 public:
  static constexpr const char* TypeName = "class FlowerTurret";

  float shotTimer_ = 0.0f;
  float chargeTimer_ = 0.0f;
  float chargeTime_ = 0.0f;        // "Charge time"
  float timeBetweenShots_ = 0.0f;  // "Time between shots"
  std::vector<GameObject*> previousContacts_;
  std::vector<GameObject*> currentContacts_;
  GameObject* previousTarget_ = nullptr;
  GameObject* currentTarget_ = nullptr;
  bool inRange_ = false;
  Transform* pivot_ = nullptr;   // "EmptyChild"
  Transform* barrel_ = nullptr;  // "TurretBarrel" below the pivot
  Transform* stand_ = nullptr;   // "TurretStand"
  Animator* barrelAnimator_ = nullptr;
  int sweepSign_ = 1;
  bool sweepingDown_ = false;
  float sweepPauseTimer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void PlayBarrelOpening(bool reverse);
  void ChargeAndFire();
  void AimAtTarget();
  void Sweep();
  bool AimsAt(const CollisionInfo& info) const;
  void StopShotsAtTheFlower();
};
