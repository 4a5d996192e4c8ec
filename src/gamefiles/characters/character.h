#pragma once
#include <string>

#include "objects/component.h"

class Animator;
class Collider;
class GameObject;
class RigidBody2D;

// Base of everything in a level that has hit points. Hit points are maxHp_ - damageTaken_.
class Character : public Component {
 public:
  static constexpr const char* TypeName = "class Character";

  float facing_ = 0.0f;  // +1 facing right, -1 facing left
  Animator* animator_ = nullptr;
  RigidBody2D* rigidBody_ = nullptr;
  float maxHp_ = 0.0f;  // "Max Hp"
  float damageTaken_ = 0.0f;
  Collider* collider_ = nullptr;  // for a controllable body: whichever of its colliders is current

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // A hit; source is the object that caused it (none for hazards). Bodies that can carry the mask
  // pass the hit on when forwardToMask is set and the mask sits on them.
  virtual void TakeDamage(float amount, GameObject* source, bool forwardToMask) {}
  virtual void TakeDirectDamage(float amount) {}
  // Called by the line-of-sight component with the tag name of what it saw.
  virtual void OnTargetSighted(std::string tagName) {}

  float HitPointsLeft() const { return maxHp_ - damageTaken_; }

 protected:
  // The Character block ("class Character" and "Max Hp") that derived blocks append.
  std::string CharacterBlock();
  // After a derived block: reads one line and, when it is the Character class line, "Max Hp".
  bool ReadCharacterBlock(std::istream& stream);
  // Owner's animator and body, facing right, undamaged.
  void ResetCharacter();
};
