/*
 * Declares a door that switches between shut and open after a timed change. Trigger remembers the
 * current state, starts the animation and enters Changing, where further triggers are refused.
 * Update counts the time and then flips the collider. OnCollide pushes an overlapping mask or
 * player out of the shut door.
 */
#pragma once
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"
#include "components/canplaysound.h"

class Animator;
class Collider;
class SoundPlayer;

// Opens or closes by switching its collider after "Changing time"; it blocks until then.
class VineDoor : public Component, public TriggerableInterface, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class VineDoor";

  enum State : int { Closed = 0, Open = 1, Changing = 2 };

  SoundPlayer* soundPlayer_ = nullptr;
  int state_ = Closed;
  // The state left by Trigger; Update ends the change in the opposite one.
  int previousState_ = Closed;
  float changingTime_ = 1.0f;  // "Changing time"
  float changeTimer_ = 0.0f;
  Animator* animator_ = nullptr;
  Collider* collider_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  bool Trigger() override;
  bool IsAtStart() override { return state_ == Closed; }
  float GetDuration() override { return changingTime_; }
};
