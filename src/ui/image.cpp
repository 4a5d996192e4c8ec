#include "ui/image.h"

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string Image::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(texture_, colour_) + InteractableUI::Serialize();
}

bool Image::Deserialize(std::istream& stream) {
  const bool ok = ReadFields(stream, texture_, colour_);
  if (ok) ReadInteractableUILine(stream);
  PushToRenderer();
  return ok;
}

Component* Image::Clone() { return new Image(*this); }

void Image::PushToRenderer() {
  if (!renderer_ && owner) renderer_ = owner->GetComponent<Renderer>();
  if (!renderer_) return;
  renderer_->texture_ = texture_;
  renderer_->colour_ = colour_;
}

void Image::OnInspectorChanged() { PushToRenderer(); }

void Image::DrawInspector() {
  bool changed = InspectTexture("Texture", texture_);
  changed |= InspectColour("Colour", colour_);
  if (changed) OnInspectorChanged();
}
