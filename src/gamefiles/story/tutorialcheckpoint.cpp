/*
 * Turns touches by the player into a reached_ flag that outlasts them briefly: OnCollide sets it
 * and restarts the timer, Update clears it.
 */
#include "gamefiles/story/tutorialcheckpoint.h"

#include "objects/gameobject.h"
#include "physics/collider.h"
#include "system/programstate.h"

namespace {
constexpr float kReachedHold = 0.2f;
}  // namespace

std::string TutorialCheckpoint::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialCheckpoint::Deserialize(std::istream&) {
  timer_ = 0.0f;
  return true;
}

Component* TutorialCheckpoint::Clone() { return new TutorialCheckpoint(*this); }

void TutorialCheckpoint::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || info.other->owner == nullptr || !info.other->owner->CompareTag("Player")) return;
  reached_ = true;
  timer_ = 0.0f;
}

void TutorialCheckpoint::Update() {
  // Once the hold has run out the timer rests at or above the limit until a new touch.
  if (timer_ < kReachedHold) {
    timer_ += fixedDeltaTime;
    if (timer_ >= kReachedHold) reached_ = false;
  }
}
