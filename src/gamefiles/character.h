#pragma once
#include "objects/component.h"

class Animator;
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
  Animator* animator_ = nullptr;
  float maxHp_ = 0.0f;
  float damageTaken_ = 0.0f;

  virtual void TakeDamage(float amount, GameObject* source, bool forwardToMask) {}
  virtual void TakeDirectDamage(float amount) {}
  virtual void OnTargetSighted(GameObject* object, std::string tagName) {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
