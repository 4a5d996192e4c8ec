/*
 * Moves a character by giving its rigid body forces that last a single step, and keeps the ground,
 * air and facing state that goes with them. The move methods belong before Update in a step, as
 * Player calls them, so that the friction choice in Update sees the ignoreFriction they set.
 * Update detects falling and counts time, while OnCollide puts the character back on the ground
 * and on a rideable platform. OnInit and OnFree pair up to keep freed characters out of the global
 * list.
 */
#include "gamefiles/characters/platformercharacter.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/characters/rideable.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

std::vector<PlatformerCharacter*> PlatformerCharacterList;

namespace {

constexpr float kLandingAirTime = 0.02f;
constexpr float kPlatformRideTime = 0.05f;

// Restarts the timed force in a slot, replacing what was there; with a duration of one fixed step,
// the caller has to repeat the push in every step it should act.
void PushForOneStep(RigidBody2D* body, int slot, vec2 force) {
  if (body == nullptr) return;
  TimedForce& timed = body->forceRecord.forces[slot];
  timed.active = true;
  timed.force = force;
  timed.elapsed = 0.0f;
  timed.duration = fixedDeltaTime;
}

bool InAir(int state) { return state == PlatformerJump || state == PlatformerFall; }

}  // namespace

// PlatformerCharacter's own list, also the base block of the characters built on it.
std::string PlatformerCharacter::Serialize() {
  return std::string(TypeName) + "\n" +
         WriteFieldList([this](FieldVisitor& v) { PlatformerCharacter::Fields(v); }) + CharacterBlock();
}

bool PlatformerCharacter::Deserialize(std::istream& stream) {
  if (!ReadFieldList(stream, [this](FieldVisitor& v) { PlatformerCharacter::Fields(v); })) return false;
  return ReadCharacterBlock(stream);
}

void PlatformerCharacter::Fields(FieldVisitor& v) {
  v.Field("Horizontal Move Force", moveForce_);
  v.Field("Jump Force", jumpForce_);
}

Component* PlatformerCharacter::Clone() { return new PlatformerCharacter(*this); }

void PlatformerCharacter::JoinPlatformerList() { PlatformerCharacterList.push_back(this); }

void PlatformerCharacter::LeavePlatformerList() {
  auto found = std::find(PlatformerCharacterList.begin(), PlatformerCharacterList.end(), this);
  if (found != PlatformerCharacterList.end()) PlatformerCharacterList.erase(found);
}

void PlatformerCharacter::OnInit() { JoinPlatformerList(); }

void PlatformerCharacter::OnFree() { LeavePlatformerList(); }

void PlatformerCharacter::DrawPlatformerFields() {
  if (InspectFieldList([this](FieldVisitor& v) { PlatformerCharacter::Fields(v); })) OnInspectorChanged();
}

void PlatformerCharacter::DrawInspector() { DrawPlatformerFields(); }

// Lets go of the platform on both sides first, so it no longer holds this body as its rider after
// the jump.
void PlatformerCharacter::Jump() {
  if (ridingPlatform_ != nullptr) {
    ridingPlatform_->rider_ = nullptr;
    ridingPlatform_->riderTimer_ = 0.0f;
    ridingPlatform_ = nullptr;
  }
  PushForOneStep(rigidBody_, 1, vec2{0.0f, jumpForce_});
  grounded_ = false;
  state_ = PlatformerJump;
}

// Pushes in the air too, but returns false there and leaves the jump or fall state alone; true
// means the state is now walk.
bool PlatformerCharacter::MoveLeft() {
  PushForOneStep(rigidBody_, 0, vec2{-moveForce_, 0.0f});
  facing_ = -1.0f;
  if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = true;
  if (InAir(state_)) return false;
  state_ = PlatformerWalk;
  return true;
}

bool PlatformerCharacter::MoveRight() {
  PushForOneStep(rigidBody_, 0, vec2{moveForce_, 0.0f});
  facing_ = 1.0f;
  if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = true;
  if (InAir(state_)) return false;
  state_ = PlatformerWalk;
  return true;
}

bool PlatformerCharacter::StopMoving() {
  if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
  if (InAir(state_)) return false;
  state_ = PlatformerIdle;
  return true;
}

void PlatformerCharacter::Update() {
  if (rigidBody_ != nullptr) {
    const vec2 velocity = rigidBody_->velocity;
    // Walking off a ledge has no event of its own: downward speed alone ends the grounded state.
    // PlatformerAction is exempt, so an attack is not overwritten.
    if (velocity.y < 0.0f && state_ != PlatformerAction) {
      state_ = PlatformerFall;
      grounded_ = false;
    }
    // With facing_ 1 and velocity.x -2 the body still slides the old way after a turn, so friction
    // applies even though the walk set ignoreFriction.
    const bool againstFacing = (facing_ < 0.0f && velocity.x > 0.0f) ||
                               (facing_ > 0.0f && velocity.x < 0.0f);
    if (!rigidBody_->ignoreFriction || againstFacing) {
      const float braking = rigidBody_->mass * GravityAcceleration * rigidBody_->friction;
      PushForOneStep(rigidBody_, FrictionSlot, vec2{braking, 0.0f});
    }
  }
  platformContactTimer_ += fixedDeltaTime;
  if (platformContactTimer_ > kPlatformRideTime) ridingPlatform_ = nullptr;
  // A facing of 0 (a character that never had its Reset) would collapse the sprite.
  if (transform != nullptr && facing_ != 0.0f) {
    const vec2 scale = transform->globalScale;
    // The absolute value drops the sign left by the last step; without it a facing of -1 would
    // flip the sprite back and forth.
    transform->SetScale(std::fabs(scale.x) * facing_, scale.y);
    transform->UpdateWorldMatrix();
  }
  airborneTime_ += fixedDeltaTime;
}

void PlatformerCharacter::OnCollide(CollisionInfo& info) {
  if (info.trigger || info.self == nullptr || info.other == nullptr) return;
  if (info.self->owner != nullptr && info.self->owner->CompareTag("Mask")) return;
  const EdgeCollisionInfo* edges = dynamic_cast<const EdgeCollisionInfo*>(&info);
  if (edges == nullptr || edges->selfEdge != CollisionEdgeBottom) return;
  grounded_ = true;
  state_ = PlatformerLand;
  GameObject* other = info.other->owner;
  ridingPlatform_ = other != nullptr ? other->GetComponent<Rideable>() : nullptr;
  if (ridingPlatform_ != nullptr) {
    platformContactTimer_ = 0.0f;
    ridingPlatform_->rider_ = rigidBody_;
    ridingPlatform_->riderTimer_ = 0.0f;
  }
  // airborneTime_ also grows on the ground, so the threshold keeps resting contacts, which zero it
  // each time, from counting as landings.
  if (airborneTime_ > kLandingAirTime) OnLanded();
  airborneTime_ = 0.0f;
}
