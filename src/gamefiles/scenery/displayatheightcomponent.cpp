/*
 * Each update shows or hides the renderer by comparing the object's height with height_, which
 * DownwardPetalGenerator sets on the pieces it creates.
 */
#include "gamefiles/scenery/displayatheightcomponent.h"

#include "components/renderer.h"
#include "objects/gameobject.h"

std::string DisplayAtHeightComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool DisplayAtHeightComponent::Deserialize(std::istream&) { return true; }

Component* DisplayAtHeightComponent::Clone() { return new DisplayAtHeightComponent(*this); }

void DisplayAtHeightComponent::OnInit() { renderer_ = owner->GetComponent<Renderer>(); }

void DisplayAtHeightComponent::Update() {
  // The test is strict: a piece exactly at height_ stays hidden.
  if (renderer_) renderer_->visible_ = transform->globalPosition.y > height_;
}
