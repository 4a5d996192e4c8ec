#pragma once
#include "gamefiles/combat/bullet.h"
#include "components/canplaysound.h"

class Animator;
class SoundPlayer;

// The boss's thrown rock: arcs down at a fixed rate, breaks on any contact or tile and returns to
// its pool when the break animation ends. It deals no damage of its own.
class BossRock : public Bullet, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BossRock";

  SoundPlayer* soundPlayer_ = nullptr;
  bool broken_ = false;
  bool wasBroken_ = false;
  Animator* animator_ = nullptr;

  BossRock() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor& visitor) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Launch(Transform* shooter, vec2 target, float damageMultiplier) override;

  // Stops the rock and plays its break animation; also called by the tile pass.
  void Break();

  // The point to launch at, from `from` with `speed`, so that the falling arc passes through
  // `lands`: a rock flies straight at its launch point and drops below that line as it goes.
  static vec2 AimToPassThrough(vec2 from, vec2 lands, float speed);

 private:
  BossRock(const BossRock& other) = default;
};
