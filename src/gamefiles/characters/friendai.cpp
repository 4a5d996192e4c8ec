/*
 * Walks a character along a list of waypoints by means of a current command. Touching the waypoint
 * whose turn it is sets the next command in OnCollide; Update carries the command out, runs the
 * platformer movement and queues the animation for state_. OnInit must have resolved the names
 * first, since without waypoints a touch is ignored. TakeDamage can switch to the Dead command,
 * after which Update skips movement, fades the body and finally deactivates its owner.
 */
#include "gamefiles/characters/friendai.h"

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/waypointdata.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/errorlog.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

namespace {

constexpr int kDeathAnimation = 6;
constexpr int kDeathSound = 0;
const char* const kSourceFile = "gamefiles\\friendai";

}  // namespace

std::string FriendAI::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + PlatformerCharacter::Serialize(); }

bool FriendAI::Deserialize(std::istream& stream) {
  bool ok = ReadFieldsOf(stream, *this);
  if (ok) {
    std::string line;
    ReadValueLine(stream, line);
    if (line.size() > 256) line.resize(256);
    // The platformer block is optional: with another line here the load still succeeds, and that
    // line has been consumed.
    if (line == PlatformerCharacter::TypeName) ok = PlatformerCharacter::Deserialize(stream);
  }
  // Progress is not among the saved fields, so it starts over on a load, even a failed one.
  waypointIndex_ = 0;
  command_ = FriendCommand::Stand;
  fadeSpeed_ = 1.0f;
  return ok;
}

void FriendAI::Fields(FieldVisitor& v) { v.Field("Waypoint names", waypointNames_); }

Component* FriendAI::Clone() { return new FriendAI(*this); }

void FriendAI::Reset() {
  ResetCharacter();
  ridingPlatform_ = nullptr;
  platformContactTimer_ = 0.0f;
  grounded_ = true;
}

void FriendAI::OnInit() {
  collider_ = owner->GetComponent<Collider>();
  JoinPlatformerList();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  // Clone copies the pointers, so without this a copy would list its waypoints twice.
  waypoints_.clear();
  for (const std::string& name : waypointNames_) {
    GameObject* obj = GameObject::Find(name);
    LogCriticalError(obj != nullptr, "FriendAI was given invalid name for waypoint", "obj",
                     kSourceFile);
    // A name that cannot be resolved shortens the list: with A, B, C and no B, C gets index 1.
    // Indices therefore follow the found waypoints, not the names.
    if (obj == nullptr) continue;
    WaypointData* wp = obj->GetComponent<WaypointData>();
    LogCriticalError(wp != nullptr, "FriendAI was given waypoint with no WaypointData", "wp",
                     kSourceFile);
    if (wp != nullptr) waypoints_.push_back(wp);
  }
  renderer_ = owner->GetComponent<Renderer>();
}

int FriendAI::CommandTowardCurrentWaypoint() const {
  if (waypointIndex_ < 0 || waypointIndex_ >= static_cast<int>(waypoints_.size()))
    return FriendCommand::Stand;  // past the last waypoint: nothing to walk to
  const float waypointX = waypoints_[waypointIndex_]->transform->globalPosition.x;
  // An equal x counts as left.
  return waypointX > transform->globalPosition.x ? FriendCommand::WalkRight
                                                 : FriendCommand::WalkLeft;
}

void FriendAI::OnCollide(CollisionInfo& info) {
  if (waypointIndex_ < 0 || waypointIndex_ >= static_cast<int>(waypoints_.size())) return;
  if (info.other == nullptr || info.other->owner == nullptr) return;
  WaypointData* touched = info.other->owner->GetComponent<WaypointData>();
  // Waypoints touched out of turn are ignored. As most actions advance the index, a lasting
  // contact does not repeat them.
  if (touched == nullptr || touched != waypoints_[waypointIndex_]) return;
  switch (touched->action_) {
    case 0:  // Walk
      ++waypointIndex_;
      command_ = CommandTowardCurrentWaypoint();
      break;
    case 1:  // Jump
      // Update restores this command after the jump, so the walk goes on in the same direction and
      // is not aimed anew at the next waypoint.
      previousCommand_ = command_;
      ++waypointIndex_;
      command_ = FriendCommand::JumpOnce;
      break;
    case 2:  // Stop
      // The index stays here, so later waypoints do not count and another touch stops the walker
      // again.
      command_ = FriendCommand::Stand;
      break;
    case 4:  // Turn around
      command_ = FriendCommand::Stand;
      facing_ = facing_ > 0.0f ? -1.0f : 1.0f;
      // Moves on to the next waypoint, but the command stays Stand, so the turn alone does not
      // start a walk.
      ++waypointIndex_;
      break;
    default:  // Attack: nothing for the walker
      break;
  }
}

void FriendAI::TakeDamage(float amount, GameObject* source, bool forwardToMask) {
  // maxHp_ itself is the remaining health. Exactly 0 still lives: from 10, a hit of 10 leaves the
  // friend standing and one of 11 kills it.
  maxHp_ -= amount;
  if (maxHp_ >= 0.0f) return;
  command_ = FriendCommand::Dead;
  state_ = kDeathAnimation;
  if (animator_ != nullptr) animator_->QueueState(kDeathAnimation);
  if (soundPlayer_ != nullptr) soundPlayer_->Play(kDeathSound);
}

void FriendAI::Update() {
  switch (command_) {
    case FriendCommand::WalkLeft: MoveLeft(); break;
    case FriendCommand::WalkRight: MoveRight(); break;
    case FriendCommand::JumpOnce:
      // Lasts one step, as the saved command is put back at once.
      Jump();
      command_ = previousCommand_;
      break;
    case FriendCommand::Stand:
      if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
      // A jump or fall is left to finish; resetting it would show the idle animation in the air.
      if (state_ != PlatformerJump && state_ != PlatformerFall) state_ = PlatformerIdle;
      break;
    default: break;
  }
  // Skipped when dead, so that movement cannot replace the death animation's state.
  if (command_ != FriendCommand::Dead) {
    PlatformerCharacter::Update();
    if (animator_ != nullptr && animator_->pendingState != state_) animator_->QueueState(state_);
  }
  // The fade waits for the death animation to stop, and needs both an animator and a renderer.
  if (maxHp_ < 0.0f && animator_ != nullptr && !animator_->playing && renderer_ != nullptr) {
    vec4 colour = renderer_->GetColour();
    if (colour.w > 0.0f) {
      // At fadeSpeed_ 1, a full alpha of 1 takes about one second; the owner is switched off on
      // the step after it reaches 0.
      colour.w -= fixedDeltaTime * fadeSpeed_;
      renderer_->colour_ = colour;
    } else {
      owner->SetActive(false, true);
    }
  }
}

void FriendAI::DrawInspector() {
  Character::DrawInspector();
  DrawPlatformerFields();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
