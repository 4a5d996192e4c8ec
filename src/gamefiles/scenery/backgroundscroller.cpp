#include "gamefiles/scenery/backgroundscroller.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/fieldvisitor.h"
#include "system/programstate.h"

std::string BackgroundScroller::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BackgroundScroller::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  renderer_ = owner ? owner->GetComponent<Renderer>() : nullptr;
  return true;
}

// The speed is set in the file only; the inspector has never shown it.
void BackgroundScroller::Fields(FieldVisitor& v) { v.Field("Speed", speed_, {.inspected = false}); }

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
