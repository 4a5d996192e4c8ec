#include "gamefiles/levelobjects/vinedoor.h"

#include <cmath>

#include "components/animator.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

std::string VineDoor::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool VineDoor::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void VineDoor::Fields(FieldVisitor& v) { v.Field("Changing time", changingTime_); }

Component* VineDoor::Clone() { return new VineDoor(*this); }

void VineDoor::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  collider_ = owner->GetComponent<Collider>();
  if (animator_ == nullptr || collider_ == nullptr)
    LogDebugConsole("VineDoor \"" + owner->name + "\" needs an Animator and a Collider");
  if (animator_ != nullptr) {
    // The opening and closing animations last exactly the changing time.
    for (int index = 1; index <= 2 && index < static_cast<int>(animator_->states.size()); ++index) {
      AnimatorState& state = animator_->states[index];
      if (state.endFrame != state.startFrame)
        state.frameTime = changingTime_ / static_cast<float>(state.endFrame - state.startFrame);
    }
  }
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
}

bool VineDoor::Trigger() {
  if (state_ == Changing) return false;
  if (state_ == Open) {
    if (animator_) animator_->QueueState(2);
    if (soundPlayer_) soundPlayer_->Play(0);
  } else {
    if (animator_) animator_->QueueState(1);
    if (soundPlayer_) soundPlayer_->Play(1);
  }
  previousState_ = state_;
  state_ = Changing;
  return true;
}

void VineDoor::Update() {
  if (state_ != Changing) return;
  changeTimer_ += fixedDeltaTime;
  if (changingTime_ > changeTimer_) return;
  changeTimer_ = 0.0f;
  if (previousState_ == Closed) {
    if (collider_) collider_->enabled = false;
    state_ = Open;
  } else {
    if (collider_) collider_->enabled = true;
    state_ = Closed;
  }
}

namespace {

constexpr float kClearance = 0.5f;  // a body put out of the vine stands this far from its face

// How far one of `half` half width, centred at `x`, sits inside [left, right] on the side `side`
// (-1 the left face, +1 the right one): the shift that puts it just outside that face.
float ShiftOut(float x, float half, float left, float right, float side) {
  return side < 0.0f ? (left - half - kClearance) - x : (right + half + kClearance) - x;
}

// A box resting on the face counts as touching it: only a real overlap is put out.
void PutOut(GameObject* object, float shift) {
  if (std::fabs(shift) <= kClearance + 0.1f) return;
  const vec2 p = object->transform.globalPosition;
  object->transform.SetPosition(vec2{p.x + shift, p.y});
  if (RigidBody2D* body = object->GetComponent<RigidBody2D>()) body->velocity.x = 0.0f;
}

// The centre and half width of a box or circle collider; false for any other shape.
bool SpanOf(const Collider* collider, float& centre, float& half) {
  if (const auto* box = dynamic_cast<const AABBCollider*>(collider)) {
    centre = (box->worldMin.x + box->worldMax.x) * 0.5f;
    half = (box->worldMax.x - box->worldMin.x) * 0.5f;
    return true;
  }
  if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
    centre = circle->centre.x;
    half = circle->radius;
    return true;
  }
  return false;
}

}  // namespace

// Contacts stop what runs into the shut vine, but nothing stops what already overlaps it: the
// vine shut on it (the mask flying through as it closes), or it was let go of inside (a mask
// leaving a body pressed against it). Such a free mask goes out on its body's side, so the two are
// never parted by the vine; the player's body on the side of its own centre.
void VineDoor::OnCollide(CollisionInfo& info) {
  if (state_ != Closed || !info.overlap || info.trigger) return;
  const auto* box = dynamic_cast<const AABBCollider*>(info.self);
  if (box == nullptr || info.other == nullptr || info.other->owner == nullptr) return;
  GameObject* other = info.other->owner;
  const float middle = (box->worldMin.x + box->worldMax.x) * 0.5f;
  float centre = 0.0f, half = 0.0f;
  if (!SpanOf(info.other, centre, half)) return;
  float side = centre < middle ? -1.0f : 1.0f;
  if (Mask* mask = other->GetComponent<Mask>()) {
    if (mask->merged_) return;
    if (mask->currentBody_ != nullptr) side = mask->currentBody_->transform.globalPosition.x < middle ? -1.0f : 1.0f;
  } else if (other->GetComponent<Player>() == nullptr) {
    return;
  }
  PutOut(other, ShiftOut(centre, half, box->worldMin.x, box->worldMax.x, side));
}
