#pragma once
#include "gamefiles/triggerableinterface.h"
#include "physics/movable.h"

class TriggeredMovingPlatform : public Movable, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class TriggeredMovingPlatform";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
