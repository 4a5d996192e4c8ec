/*
 * Flies a pooled rock along a falling arc and works out where to aim it. Launch readies the rock,
 * Update pulls it down each step, and Break stops it and leaves Update to deactivate it after the
 * animation. AimToPassThrough simulates the same fall, so a change to the fall in Update must also
 * be made in ArcHeightAt.
 */
#include "gamefiles/boss/bossrock.h"

#include <cmath>

#include "components/animator.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/rigidbody2d.h"
#include "components/soundplayer.h"
#include "system/programstate.h"

namespace {

constexpr float kFallStep = 5.0f;        // vertical speed lost per step
constexpr float kTerminalFall = -300.0f;
constexpr int kBreakSound = 0;
constexpr int kBreakAnimation = 1;
constexpr int kAimRounds = 8;
constexpr int kLongestFlightSteps = 600;

// Height of the arc launched at `aim` where it reaches the x of `lands` (the arc's last height
// when it never gets there).
float ArcHeightAt(vec2 from, vec2 aim, vec2 lands, float speed) {
  const vec2 delta{aim.x - from.x, aim.y - from.y};
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // The start and the aim coincide, so there is no direction to divide out.
  if (length <= 0.0f) return from.y;
  vec2 velocity{delta.x / length * speed, delta.y / length * speed};
  vec2 at = from;
  // The sign lets one comparison detect the crossing for throws to the left and to the right.
  const float side = lands.x >= from.x ? 1.0f : -1.0f;
  for (int step = 0; step < kLongestFlightSteps; ++step) {
    const vec2 next{at.x + velocity.x * fixedDeltaTime, at.y + velocity.y * fixedDeltaTime};
    if ((next.x - lands.x) * side >= 0.0f) {
      // Interpolates within the step that crosses: going from x 90 to 110 with a target at 100
      // gives 0.5, so the height is halfway between the two.
      const float part = next.x != at.x ? (lands.x - at.x) / (next.x - at.x) : 1.0f;
      return at.y + (next.y - at.y) * part;
    }
    at = next;
    // The test comes before the subtraction, so the speed can pass the limit once: -298 becomes
    // -303 and then stays.
    if (velocity.y > kTerminalFall) velocity.y -= kFallStep;
  }
  return at.y;
}

}  // namespace

std::string BossRock::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BossRock::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  Register();
  return ok;
}

// A rock stores no range; the inspector is the bullet's.
void BossRock::Fields(FieldVisitor& v) {
  v.Field("Speed", speed_);
  v.Field("Damage", damage_);
  v.Field("Attach To Source", attachToSource_);
  v.Field("Collide With Tiles", collideWithTiles_);
}

Component* BossRock::Clone() {
  BossRock* copy = new BossRock(*this);
  // Registers the copy itself, as Deserialize does for a rock that is read in.
  copy->Register();
  return copy;
}

void BossRock::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  broken_ = false;
}

void BossRock::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  PrepareLaunch(shooter, shooter->globalPosition, target, damageMultiplier, true);
  if (owner->collider != nullptr) owner->collider->Update();
  owner->SetActive(true, true);
  // A reused rock still carries the flag from its last break, and Update would put it away instead
  // of letting it fall.
  broken_ = false;
  if (animator_ != nullptr && animator_->pendingState != 0) {
    animator_->pendingState = 0;
    animator_->delayTimer = 0.0f;
  }
}

void BossRock::Update() {
  if (broken_) {
    // wasBroken_ trails broken_ by one Update, so the sound plays once per break.
    if (!wasBroken_ && soundPlayer_ != nullptr) soundPlayer_->Play(kBreakSound);
    if (animator_ == nullptr || !animator_->playing) owner->SetActive(false, true);
  } else if (body_ != nullptr && body_->velocity.y > kTerminalFall) {
    body_->SetVelocityXY(body_->velocity.x, body_->velocity.y - kFallStep);
  }
  wasBroken_ = broken_;
}

void BossRock::OnCollide(CollisionInfo& info) { Break(); }

vec2 BossRock::AimToPassThrough(vec2 from, vec2 lands, float speed) {
  vec2 aim = lands;
  // With no speed, or a target less than 1 unit away sideways, there is no useful arc to solve and
  // the target itself is returned.
  if (speed <= 0.0f || std::fabs(lands.x - from.x) < 1.0f) return aim;
  // Raise the aim by what the arc still misses by; a few rounds settle it. Past the rock's reach
  // the steepest aim is a 45-degree lob, which falls short.
  const float steepest = from.y + std::fabs(lands.x - from.x);
  // If the target height is 100 and the arc arrives at 80, the aim goes from 100 to 120 and is
  // tried again. For a target 200 units away sideways the aim stops at 200 above the start.
  for (int round = 0; round < kAimRounds; ++round)
    aim.y = std::fmin(aim.y + lands.y - ArcHeightAt(from, aim, lands, speed), steepest);
  return aim;
}

void BossRock::Break() {
  // The body is looked up here if it is not set yet, so Break does not depend on an earlier
  // launch.
  if (body_ == nullptr) body_ = owner->GetComponent<RigidBody2D>();
  if (body_ != nullptr) body_->SetVelocity(vec2{0.0f, 0.0f});
  if (animator_ != nullptr) animator_->SwitchState(kBreakAnimation);
  broken_ = true;
}
