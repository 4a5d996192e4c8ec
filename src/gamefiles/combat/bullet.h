#pragma once
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class Character;
class GameObject;
class Movable;
class RigidBody2D;
class Transform;

// A pooled projectile: flies straight at its speed, ends at its range or on a hit. On its own it is
// the mask's utility shot: it ends on the first thing it touches.
class Bullet : public Component {
 public:
  static constexpr const char* TypeName = "class Bullet";

  vec2 launchPosition_{0.0f, 0.0f};
  float speed_ = 0.0f;              // "Speed", units per second
  float range_ = 0.0f;              // "Range"; -1 unlimited
  float distanceTravelled_ = 0.0f;
  bool attachToSource_ = false;     // "Attach To Source"
  Movable* sourceBody_ = nullptr;
  vec2 launchVelocity_{0.0f, 0.0f};
  RigidBody2D* body_ = nullptr;
  bool collideWithTiles_ = false;   // "Collide With Tiles"
  float damage_ = 0.0f;             // "Damage"
  float damageDealt_ = 0.0f;
  std::vector<Character*> hitList_;  // characters hit in this flight (piercing kinds)
  const GameObject* shooter_ = nullptr;  // who fired this flight; compared only, never followed

  Bullet() = default;
  ~Bullet() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  virtual void Register();
  virtual void Launch(Transform* shooter, vec2 target, float damageMultiplier);
  void RegisterCopy();  // Clone's registration
  void Unregister();
  // Ends the flight where it is: a piece nothing hurts stops it.
  void EndFlight() { Deactivate(); }

  // The Character of the object hit, or of its parent; none when neither has one.
  static Character* FindHitCharacter(GameObject* other);
  // The player's own body and the mask: the mask's shots pass them by.
  static bool IsOwnSide(const Character* character);

 protected:
  Bullet(const Bullet& other);
  std::string BulletFields();
  bool ReadBulletFields(std::istream& stream);
  bool DrawBulletFields();
  // Launch steps shared by every kind up to the source body; returns the unit direction.
  vec2 PrepareLaunch(Transform* shooter, vec2 from, vec2 target, float damageMultiplier,
                     bool emptyHitList);
  void Deactivate();
  // Adds the character to the hit list; false when it was already hit in this flight.
  bool MarkHit(Character* character);
  // True for the character that fired this flight and for the player's own body (the object
  // named "Player"): the player's shots never hurt the player.
  bool SparesOwnSide(const Character* character) const;
};

// The bullets with "Collide With Tiles" set, in registration order; the tile pass walks it.
extern std::vector<Bullet*> BulletList;
