/*
 * Moves a platform at constant velocity between the place it was loaded at and nextPos_, one trip
 * per accepted Trigger. ReadPlatformValues derives both ends and the step velocity from the loaded
 * fields, so loading has to come before the first Update. Update then chooses the velocity for the
 * step and hands it to the rider, and LateUpdate applies it to the transform.
 */
#include "gamefiles/levelobjects/triggeredmovingplatform.h"

#include "gamefiles/levelobjects/playercollideswitch.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {
constexpr float kRiderTimeout = 0.02f;
constexpr float kMinimumArrivalSpeedSquared = 0.1f;
}  // namespace

// The platform's own list, also the base block of the platforms built on it.
std::string TriggeredMovingPlatform::PlatformBlock() {
  return std::string(TriggeredMovingPlatform::TypeName) + "\n" +
         WriteFieldList([this](FieldVisitor& v) { TriggeredMovingPlatform::Fields(v); });
}

std::string TriggeredMovingPlatform::Serialize() { return PlatformBlock(); }

bool TriggeredMovingPlatform::ReadPlatformValues(std::istream& stream) {
  // The qualified Fields call bypasses a subclass override, so a subclass's own fields stay out of
  // this block.
  const bool ok = ReadFieldList(stream, [this](FieldVisitor& v) { TriggeredMovingPlatform::Fields(v); });
  moving_ = false;
  tripTimer_ = 0.0f;
  rider_ = nullptr;
  riderTimer_ = 0.0f;
  // The position at load becomes one end of the trip, so the transform must already be placed.
  start_ = transform ? transform->globalPosition : vec2{};
  end_ = nextPos_;
  // A zero trip time arrives in the first step, so no step velocity is needed.
  stepVelocity_ = timeToMove_ != 0.0f ? (end_ - start_) * (1.0f / timeToMove_) : vec2{};
  // With atStart_ false the ends swap but the step velocity keeps its sign. Placed at x = 0 with
  // nextPos_ at x = 10 and 2 seconds, start_ becomes 10, end_ becomes 0 and the velocity stays +5,
  // so the first trip heads for start_.
  if (!atStart_) {
    end_ = start_;
    start_ = nextPos_;
  }
  if (owner != nullptr) {
    Collider* collider = owner->GetComponent<Collider>();
    if (collider != nullptr && collider->movable == nullptr) collider->movable = this;
  }
  return ok;
}

bool TriggeredMovingPlatform::ReadPlatformBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line != TriggeredMovingPlatform::TypeName) return false;
  return ReadPlatformValues(stream);
}

void TriggeredMovingPlatform::Fields(FieldVisitor& v) {
  v.Field("atStart", atStart_);
  v.Field("timeToMove", timeToMove_);
  v.Field("nextPos", nextPos_);
}

bool TriggeredMovingPlatform::Deserialize(std::istream& stream) {
  ReadPlatformValues(stream);
  return true;
}

Component* TriggeredMovingPlatform::Clone() { return new TriggeredMovingPlatform(*this); }

bool TriggeredMovingPlatform::Trigger() {
  if (moving_) return false;
  moving_ = true;
  return true;
}

bool TriggeredMovingPlatform::CarriesItsOwnPad() const {
  if (transform == nullptr) return false;
  for (Transform* child : transform->children)
    if (child != nullptr && child->owner != nullptr && child->owner->GetComponent<PlayerCollideSwitch>()) return true;
  return false;
}

void TriggeredMovingPlatform::Update() {
  const float dt = fixedDeltaTime;
  // Its trip alone moves it: what it blocks or carries does not push it aside.
  if (RigidBody2D* body = owner != nullptr ? owner->GetComponent<RigidBody2D>() : nullptr) body->heldByOwner = true;
  riderTimer_ += dt;
  if (!moving_ && !atStart_ && riderTimer_ >= kEmptyLiftReturnDelay && CarriesItsOwnPad()) {
    moving_ = true;  // back down for the next ride
    tripTimer_ = 0.0f;
  }
  if (moving_) {
    tripTimer_ += dt;
    if (timeToMove_ <= tripTimer_) {
      const vec2 target = atStart_ ? end_ : start_;
      // The last step covers exactly the distance left, so rounding does not add up over trips:
      // 0.05 units left at a step of 0.02 s gives 2.5, which LateUpdate turns back into 0.05.
      velocity = (target - transform->globalPosition) * (1.0f / dt);
      // A correction slower than about 0.32 units per second (the root of 0.1) is dropped.
      if (velocity.x * velocity.x + velocity.y * velocity.y < kMinimumArrivalSpeedSquared) velocity = vec2{};
      atStart_ = !atStart_;
      // The next trip runs the other way.
      stepVelocity_ = stepVelocity_ * -1.0f;
      tripTimer_ = 0.0f;
      moving_ = false;
    } else {
      velocity = stepVelocity_;
    }
  } else {
    velocity = vec2{};
  }
  if (rider_ != nullptr) {
    // Written before the timeout check, so the rider still gets this step's velocity, zero at
    // rest, in the step that lets it go.
    rider_->carriedVelocity = velocity;
    if (riderTimer_ > kRiderTimeout) rider_ = nullptr;
  }
}

void TriggeredMovingPlatform::LateUpdate() {
  transform->SetPosition(transform->globalPosition + velocity * fixedDeltaTime);
}

void TriggeredMovingPlatform::DrawInspector() {
  const FieldList fields = [this](FieldVisitor& v) { TriggeredMovingPlatform::Fields(v); };
  if (InspectFieldList(fields, {"nextPos", "timeToMove"})) OnInspectorChanged();
}
