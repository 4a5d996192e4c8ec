/*
 * Breaks a falling rock on contact and makes it ready for reuse. OnCollide stops it and starts the
 * break animation, and Update plays the sound, waits for the animation and deactivates the object.
 */
#include "gamefiles/boss/bossfallingrock.h"

#include "components/animator.h"
#include "gamefiles/levelobjects/transformanimator.h"
#include "objects/gameobject.h"
#include "components/soundplayer.h"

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
  if (landed_ != wasLanded_ && soundPlayer_ != nullptr) soundPlayer_->Play(kBreakSound);
  // A rock without an animator is put away on the first Update after landing.
  if (landed_ && (animator_ == nullptr || !animator_->playing)) {
    if (animator_ != nullptr) animator_->SwitchState(0);
    // Both flags are cleared together, so the reset does not look like another landing and replay
    // the sound.
    landed_ = wasLanded_ = false;
    owner->SetActive(false, true);
  }
  wasLanded_ = landed_;
}

void BossFallingRock::OnCollide(CollisionInfo& info) {
  if (transformAnimator_ != nullptr) transformAnimator_->initialVelocity_ = vec2{0.0f, 0.0f};
  if (animator_ != nullptr) animator_->SwitchState(1);
  landed_ = true;
}
