/*
 * Flies a butterfly in a straight line: Launch picks heading, facing and speed, and LateUpdate
 * moves it until it passes targetX_, then deactivates the owner. OnInit must run before Launch,
 * which scales from the size saved there.
 */
#include "gamefiles/scenery/backgroundbutterflycomponent.h"

#include "managers/generationtick.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

std::string BackgroundButterflyComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundButterflyComponent::Deserialize(std::istream&) { return true; }

Component* BackgroundButterflyComponent::Clone() { return new BackgroundButterflyComponent(*this); }

void BackgroundButterflyComponent::OnInit() { startScale_ = transform->globalScale; }

void BackgroundButterflyComponent::Launch(float targetX, float speed) {
  const float theta = static_cast<float>(RandomRemainder(90));
  const bool right = targetX > transform->globalPosition.x;
  // Each base heading lies 45 degrees off the horizontal, so a random turn below 90 sweeps it
  // across the horizontal to the other side.
  vec2 heading = right ? vec2{0.70710677f, -0.70710677f} : vec2{-0.70710677f, 0.70710677f};
  direction_ = Mat3MulPoint(Mat3Rotation(theta), heading);
  if (right) {
    // Mirrors from the saved scale, so repeated launches don't flip an already flipped sprite.
    transform->SetScale(-startScale_.x, startScale_.y);
  } else {
    transform->SetScale(startScale_);
  }
  speed_ = speed;
  targetX_ = targetX;
}

void BackgroundButterflyComponent::LateUpdate() {
  const vec2 position = transform->globalPosition + direction_ * (speed_ * fixedDeltaTime);
  transform->SetPosition(position);
  const bool flyingRight = direction_.x > 0.0f;
  if ((flyingRight && position.x > targetX_) || (!flyingRight && position.x < targetX_)) owner->SetActive(false, true);
}
