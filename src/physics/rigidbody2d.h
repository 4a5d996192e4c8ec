#pragma once
#include "physics/movable.h"

class RigidBody2D : public Movable {
 public:
  static constexpr const char* TypeName = "class RigidBody2D";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
