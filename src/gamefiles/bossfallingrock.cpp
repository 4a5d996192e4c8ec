/*
 * Breaks a rock when it hits something and then deactivates its object. OnCollide switches to the
 * break animation and sets landed_; Update plays the sound on that change and waits for the
 * animation to stop.
 */
#include "gamefiles/bossfallingrock.h"

#include "components/animator.h"
#include "gamefiles/transformanimator.h"
#include "objects/gameobject.h"
#include "system/soundplayer.h"

namespace {
constexpr int kBreakSound = 0;
}

std::string BossFallingRock::Serialize() { return std::string(TypeName) + "\n"; }

bool BossFallingRock::Deserialize(std::istream& stream) { return true; }

Component* BossFallingRock::Clone() { return new BossFallingRock(*this); }

void BossFallingRock::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  landed_ = false;
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  transformAnimator_ = owner->GetComponent<TransformAnimator>();
}

void BossFallingRock::Update() {
  // Comparing with the previous tick makes the sound play once per landing.
  if (landed_ != wasLanded_ && soundPlayer_ != nullptr) soundPlayer_->Play(kBreakSound);
  if (landed_ && (animator_ == nullptr || !animator_->playing)) {
    if (animator_ != nullptr) animator_->SwitchState(0);
    // Both flags are cleared together; otherwise a reactivated rock would see a change and play
    // the sound again.
    landed_ = wasLanded_ = false;
    owner->SetActive(false, true);
  }
  wasLanded_ = landed_;
}

// The fall itself stops once the transform animator's velocity can be reached from here.
void BossFallingRock::OnCollide(CollisionInfo& info) {
  if (animator_ != nullptr) animator_->SwitchState(1);
  landed_ = true;
}
