#pragma once
// A Movable with mass, gravity, friction and bounce. Forces reach the velocity in the force step,
// the collision pass corrects this step's velocity and sets the next one, LateUpdate moves.
#include "physics/forcemanager.h"
#include "physics/movable.h"

class Collider;
struct CollisionInfo;

// Mass used wherever a body's mass divides: the reader's floor for values <= 0.
constexpr float MinimumMass = 0.01f;
constexpr float GravityAcceleration = 2000.0f;

class RigidBody2D : public Movable {
 public:
  static constexpr const char* TypeName = "class RigidBody2D";

  ForceRecord forceRecord;
  float mass = 0.0f;
  float friction = 0.0f;
  float airResistance = 0.0f;  // edited and saved; no step reads it
  float elasticity = 0.0f;
  bool gravity = false;
  vec2 previousPosition{0.0f, 0.0f};
  vec2 maxSpeed{0.0f, 0.0f};
  vec2 movementSpeed{0.0f, 0.0f};  // edited and saved; no step reads it
  bool cappedVelocity = false;     // clamp every SetVelocity to +-maxSpeed
  bool ignoreFriction = false;     // set by walking characters
  vec2 carriedVelocity{0.0f, 0.0f};
  // Asked before each solid response with this body's collider and the other one; false lets the
  // pair pass through each other this step. Either body of a pair may say so. Set by game code
  // at init, never copied or saved; a plain function, so it outlives nothing it points at.
  bool (*collidesWith)(const Collider& own, const Collider& other) = nullptr;
  // A body that moves only by its own logic (a door on its trip) still stops what runs into it
  // but is not pushed back itself. Set by game code each step, never saved.
  bool heldByOwner = false;

  RigidBody2D() { forceRecord.target = this; }
  ~RigidBody2D() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& in) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void SetVelocity(vec2 value) override;
  void SetVelocityXY(float x, float y) { SetVelocity(vec2{x, y}); }
  float EffectiveMass() const { return mass > 0.0f ? mass : MinimumMass; }

 private:
  bool PairCollides(const CollisionInfo& info) const;
  void RespondAABBAABB(RigidBody2D* body, CollisionInfo& info);
  void RespondCircleAABB(RigidBody2D* body, CollisionInfo& info);
  void RespondCircleCircle(RigidBody2D* body, CollisionInfo& info);
  void RespondCircleRect(RigidBody2D* body, CollisionInfo& info);
};
