/*
 * Hides a smoke puff at init and again once its animation stops; showing it and starting the
 * animation is left to whoever reuses it, and without an Animator Update never hides it.
 */
#include "gamefiles/combat/smoketrail.h"

#include "components/animator.h"
#include "objects/gameobject.h"

std::string SmokeTrail::Serialize() { return std::string(TypeName) + "\n"; }

bool SmokeTrail::Deserialize(std::istream&) { return true; }

Component* SmokeTrail::Clone() { return new SmokeTrail(*this); }

void SmokeTrail::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  if (animator_) animator_->QueueState(0);
  owner->SetActive(false, true);
}

void SmokeTrail::Update() {
  if (animator_ && !animator_->playing) owner->SetActive(false, true);
}
