#pragma once
#include "gamefiles/levelobjects/obstacle.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class Prefab;

// A box that, once triggered, stays on for "Poison Time" seconds under a grid of drifting
// clouds and damages what touches it once per "Time Between Damages".
class Poison : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Poison";

  float poisonTime_ = 0.0f;          // "Poison Time"
  float poisonDamage_ = 0.0f;        // "Poison Damage"
  float timeBetweenDamages_ = 0.0f;  // "Time Between Damages"
  float poisonTimer_ = 0.0f;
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

 private:
  void BuildCloudGrid();
};
