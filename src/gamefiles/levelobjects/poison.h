#pragma once
#include "gamefiles/levelobjects/obstacle.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class Prefab;
class PoisonCloud;

// A box that, once triggered, stays on for "Poison Time" seconds under a grid of drifting
// clouds and damages what touches it once per "Time Between Damages".
class Poison : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Poison";

  float poisonTime_ = 0.0f;          // "Poison Time"
  float poisonDamage_ = 0.0f;        // "Poison Damage"
  float timeBetweenDamages_ = 0.0f;  // "Time Between Damages"
  float poisonTimer_ = 0.0f;
  // The part of "Poison Time" it hurts in: from the time its clouds need to show (their least
  // alpha) until they begin to fade out, so a player sees the fog wherever it hurts.
  float hurtsFrom_ = 0.0f;
  float hurtsUntil_ = 0.0f;
  Prefab* cloudPrefab_ = nullptr;    // "Poison Cloud Prefab"
  RecentHits hits_;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  bool Trigger() override;
  bool IsAtStart() override { return poisonTimer_ >= poisonTime_; }
  float GetDuration() override { return poisonTime_; }
  bool Hurts() const { return poisonTimer_ >= hurtsFrom_ && poisonTimer_ < hurtsUntil_; }

 private:
  void BuildCloudGrid();
  void SetHurtWindow(const PoisonCloud& cloud);
};
