/*
 * Passes a caption's string, colour and scale to its object and that object's FontRenderer.
 * OnAttach does so and files the object for drawing, loading and inspector edits go through Apply,
 * and the destructor takes the object out of its layer.
 */
#include "ui/text.h"

#include "components/fontrenderer.h"
#include "graphics/renderlayer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

Text::~Text() {
  if (owner) RenderManager::RemoveObjectFromLayer(owner, owner->layerID);
}

std::string Text::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Text::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  Apply();
  return ok;
}

void Text::Fields(FieldVisitor& v) {
  v.Field("Value", value_, {.kind = kInspectLines});
  v.Field("Colour", colour_);
  v.Field("Font Size", fontSize_);
}

Component* Text::Clone() { return new Text(*this); }

void Text::Apply() {
  // Without an owner, loaded values wait in the fields until OnAttach passes them on.
  if (!owner) return;
  if (!fontRenderer_) fontRenderer_ = owner->GetComponent<FontRenderer>();
  if (fontRenderer_) {
    fontRenderer_->SetPlainText(value_);
    fontRenderer_->textColor = colour_;
  }
  // The default size of 20 gives a scale of 2.0.
  const float scale = static_cast<float>(fontSize_) * 0.1f;
  owner->transform.SetScale(scale, scale);
}

void Text::OnAttach() {
  if (!owner) return;
  // Looked up afresh, since a copy made by Clone still holds the source's pointer.
  fontRenderer_ = owner->GetComponent<FontRenderer>();
  // Template objects stop here, with no layer entry and no scaling.
  if (owner->uID & kTemplateUID) return;
  if (fontRenderer_) {
    fontRenderer_->SetPlainText(value_);
    fontRenderer_->textColor = colour_;
    RenderManager::AddObject(owner);
  }
  const float scale = static_cast<float>(fontSize_) * 0.1f;
  owner->transform.SetScale(scale, scale);
}

void Text::OnInspectorChanged() { Apply(); }
