/*
 * Holds a texture and a colour and copies them to the Renderer on the same object after loading
 * and after an inspector edit.
 */
#include "ui/image.h"

#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string Image::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + InteractableUI::Serialize(); }

bool Image::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // Serialize ends the block with the base's class line, which must be consumed too or the next
  // read would start on it.
  if (ok) ReadInteractableUILine(stream);
  PushToRenderer();
  return ok;
}

void Image::Fields(FieldVisitor& v) {
  v.Field("Texture", texture_);
  v.Field("Colour", colour_);
}

Component* Image::Clone() { return new Image(*this); }

void Image::PushToRenderer() {
  // Looked up here if it is not set yet; without one nothing is copied.
  if (!renderer_ && owner) renderer_ = owner->GetComponent<Renderer>();
  if (!renderer_) return;
  renderer_->texture_ = texture_;
  renderer_->colour_ = colour_;
}

void Image::OnInspectorChanged() { PushToRenderer(); }
