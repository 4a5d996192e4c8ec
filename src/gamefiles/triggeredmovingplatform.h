#pragma once
#include "gamefiles/triggerableinterface.h"
#include "physics/movable.h"

class RigidBody2D;

class TriggeredMovingPlatform : public Movable, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class TriggeredMovingPlatform";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // The body standing on the platform and the seconds since it last touched.
  RigidBody2D* rider_ = nullptr;
  float riderTimer_ = 0.0f;
};
