#pragma once
#include "gamefiles/levelobjects/obstacle.h"

// Damages whatever touches it, once per "Time Between Damages" per object.
class Spike : public Obstacle {
 public:
  static constexpr const char* TypeName = "class Spike";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
};
