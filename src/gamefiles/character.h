#pragma once
#include "objects/component.h"

class Collider;
class GameObject;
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

  // Every hit enters here; source is none for hazards, forwardToMask passes it to a riding mask.
  virtual void TakeDamage(float amount, GameObject* source, bool forwardToMask) {}
};
