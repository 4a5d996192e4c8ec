/*
 * Declares a component that holds no data and overrides just saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class Obstacle : public Component {
 public:
  static constexpr const char* TypeName = "class Obstacle";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
