#pragma once
#include "objects/component.h"

class GameObject;

enum WaypointAction : unsigned int {
  WaypointWalk = 0,
  WaypointJump = 1,
  WaypointStop = 2,
  WaypointAttack = 3,
  WaypointTurnAround = 4,
};

// A ground marker with an action for a walking character. It reports reached from a touch of
// its awaited object until 0.2 s after the last one.
class WaypointData : public Component {
 public:
  static constexpr const char* TypeName = "class WaypointData";
  static constexpr float kReachedHold = 0.2f;

  unsigned int action_ = WaypointWalk;
  bool comboOpen_ = false;
  int comboSelection_ = 0;
  GameObject* awaitedObject_ = nullptr;  // set every step by whoever waits here
  bool reached_ = false;
  float reachedTimer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
