#include "gamefiles/scenery/backgroundscroller.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string BackgroundScroller::Serialize() { return std::string(TypeName) + "\n" + WriteFields(speed_); }

bool BackgroundScroller::Deserialize(std::istream& stream) {
  ReadFields(stream, speed_);
  renderer_ = owner ? owner->GetComponent<Renderer>() : nullptr;
  return true;
}

Component* BackgroundScroller::Clone() {
  auto* copy = new BackgroundScroller(*this);
  copy->renderer_ = nullptr;  // found again on the copy's own object
  return copy;
}

void BackgroundScroller::Update() {
  offset_ += speed_ * fixedDeltaTime;
  if (offset_ > 1.0f) offset_ -= 1.0f;
  if (renderer_ == nullptr) renderer_ = owner->GetComponent<Renderer>();
  if (renderer_) renderer_->uvOffset_ = vec2{offset_, 0.0f};
}
