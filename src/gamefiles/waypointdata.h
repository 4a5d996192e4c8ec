#pragma once
#include "objects/component.h"

class WaypointData : public Component {
 public:
  static constexpr const char* TypeName = "class WaypointData";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  int action_ = 0;  // WaypointAction: 0 Walk, 1 Jump, 2 Stop, 3 Attack, 4 Turn around
};
