/*
 * Turns a piece's vertical movement into Animator states by comparing its height with that of the
 * previous update. A piece that holds its height queues nothing.
 */
#include "gamefiles/scenery/platformbloomingcontroller.h"

#include "components/animator.h"
#include "objects/gameobject.h"

std::string PlatformBloomingController::Serialize() { return std::string(TypeName) + "\n"; }

bool PlatformBloomingController::Deserialize(std::istream&) { return true; }

Component* PlatformBloomingController::Clone() { return new PlatformBloomingController(*this); }

void PlatformBloomingController::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  if (animator_) animator_->QueueState(initialState_);
  // Seeded with the real height; otherwise the first Update would see a false rise or fall from 0.
  previousY_ = transform->globalPosition.y;
}

void PlatformBloomingController::Update() {
  const float y = transform->globalPosition.y;
  if (animator_) {
    if (previousY_ < y && y > lowerHeight_) animator_->QueueState(1);
    if (previousY_ > y && y < upperHeight_) animator_->QueueState(2);
  }
  previousY_ = y;
}
