/*
 * Moves the leaf along direction_ in every late update and deactivates its owner once it sinks
 * below endHeight_.
 */
#include "gamefiles/scenery/fallingleafcomponent.h"

#include "objects/gameobject.h"
#include "system/programstate.h"

std::string FallingLeafComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool FallingLeafComponent::Deserialize(std::istream&) { return true; }

Component* FallingLeafComponent::Clone() { return new FallingLeafComponent(*this); }

void FallingLeafComponent::LateUpdate() {
  const vec2 position = transform->globalPosition + direction_ * (speed_ * fixedDeltaTime);
  transform->SetPosition(position);
  // Tests the position just set, so the leaf ends in the same step that crosses the line.
  if (position.y < endHeight_) owner->SetActive(false, true);
}
