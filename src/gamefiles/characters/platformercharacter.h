#pragma once
#include <vector>

#include "gamefiles/characters/character.h"

class Rideable;

// PlatformerState values.
enum PlatformerState : int {
  PlatformerIdle = 0,
  PlatformerWalk = 1,
  PlatformerJump = 2,
  PlatformerFall = 3,
  PlatformerLand = 4,
  PlatformerAction = 5,
};

// A character that walks and jumps on its RigidBody2D through one-step timed forces.
class PlatformerCharacter : public virtual Character {
 public:
  static constexpr const char* TypeName = "class PlatformerCharacter";

  // Called on landing after more than 0.02 s in the air; empty in every class.
  virtual void OnLanded() {}

  bool grounded_ = false;
  float moveForce_ = 0.0f;  // "Horizontal Move Force"
  float jumpForce_ = 0.0f;  // "Jump Force"
  int state_ = 0;           // PlatformerState
  Rideable* ridingPlatform_ = nullptr;
  float platformContactTimer_ = 0.0f;  // seconds since the last landing on ridingPlatform_
  float airborneTime_ = 0.0f;          // seconds since the last landing

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void Jump();
  bool MoveLeft();
  bool MoveRight();
  bool StopMoving();

 protected:
  void JoinPlatformerList();
  void LeavePlatformerList();
  void DrawPlatformerFields();
};

// Every live platformer character in order of OnInit; the tile pass walks it.
extern std::vector<PlatformerCharacter*> PlatformerCharacterList;
