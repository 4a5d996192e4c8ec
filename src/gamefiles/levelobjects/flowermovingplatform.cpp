/*
 * Keeps an animation state in step with a triggered platform's trips. Trigger picks the state a
 * trip begins with, and Update lets the base class move the platform and then advances the state
 * when moving_ has dropped during that call.
 */
#include "gamefiles/levelobjects/flowermovingplatform.h"

#include "components/animator.h"
#include "objects/gameobject.h"

std::string FlowerMovingPlatform::Serialize() {
  return std::string(TypeName) + "\n" + PlatformBlock();
}

bool FlowerMovingPlatform::Deserialize(std::istream& stream) {
  ReadPlatformBlock(stream);
  return true;
}

Component* FlowerMovingPlatform::Clone() { return new FlowerMovingPlatform(*this); }

void FlowerMovingPlatform::OnInit() { animator_ = owner->GetComponent<Animator>(); }

bool FlowerMovingPlatform::Trigger() {
  if (moving_) return false;
  moving_ = true;
  // A trip from 0 or 4 begins with 1, a trip from 2 begins with 3; the refusal above keeps a trip
  // under way from changing its state.
  if (animationState_ == 0 || animationState_ == 4) {
    animationState_ = 1;
  } else if (animationState_ == 2) {
    animationState_ = 3;
  }
  if (animator_) animator_->QueueState(animationState_);
  return true;
}

void FlowerMovingPlatform::Update() {
  const bool wasMoving = moving_;
  TriggeredMovingPlatform::Update();
  // Only the step in which the trip ends gets here, so the arrival state is queued once.
  if (wasMoving && !moving_) {
    if (animationState_ == 1) {
      animationState_ = 2;
    } else if (animationState_ == 3) {
      animationState_ = 4;
    }
    if (animator_) animator_->QueueState(animationState_);
  }
  if (!moving_ && animator_ && !animator_->playing) {
    animationState_ = 0;
    animator_->QueueState(0);
  }
}
