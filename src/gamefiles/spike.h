/*
 * An Obstacle subclass that adds its type name and overrides, but no data.
 */
#pragma once
#include "gamefiles/obstacle.h"

class Spike : public Obstacle {
 public:
  static constexpr const char* TypeName = "class Spike";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
