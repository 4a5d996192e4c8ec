#pragma once
#include "objects/component.h"

class WaypointData : public Component {
 public:
  static constexpr const char* TypeName = "class WaypointData";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
