#pragma once
#include "objects/component.h"

class Collider;
class RigidBody2D;

class Character : public Component {
 public:
  static constexpr const char* TypeName = "class Character";

  // What the camera follow and the tile pass read of every character.
  float facing_ = 0.0f;  // +1 facing right, -1 facing left
  RigidBody2D* rigidBody_ = nullptr;
  Collider* collider_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
