/*
 * Moves a wisp in every late update and, once it is above targetHeight_, counts down a fade that
 * ends by deactivating the owner.
 */
#include "gamefiles/scenery/risingwispcomponent.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

std::string RisingWispComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool RisingWispComponent::Deserialize(std::istream&) { return true; }

Component* RisingWispComponent::Clone() { return new RisingWispComponent(*this); }

void RisingWispComponent::LateUpdate() {
  const float dt = fixedDeltaTime;
  const vec2 position = transform->globalPosition + direction_ * (speed_ * dt);
  transform->SetPosition(position);
  // The fade begins within this same step, as the phase is tested again below.
  if (phase_ == 0 && position.y > targetHeight_) phase_ = 1;
  if (phase_ != 1) return;
  fadeTimeLeft_ -= dt;
  alpha_ -= dt * fadeRate_;
  // The timer, not the alpha, ends the wisp; restoring the alpha readies the renderer for reuse.
  if (fadeTimeLeft_ <= 0.0f) {
    owner->SetActive(false, true);
    if (renderer_) renderer_->SetAlpha(restoreAlpha_);
  } else if (renderer_) {
    renderer_->SetAlpha(alpha_);
  }
}
