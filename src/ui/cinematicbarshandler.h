#pragma once
#include "objects/component.h"

class CinematicBarsHandler : public Component {
 public:
  static constexpr const char* TypeName = "class CinematicBarsHandler";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
