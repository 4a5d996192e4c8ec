/*
 * An Obstacle with a separate type name, so saved text tells them apart.
 */
#pragma once
#include "gamefiles/obstacle.h"

class FlowerTurret : public Obstacle {
 public:
  static constexpr const char* TypeName = "class FlowerTurret";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
