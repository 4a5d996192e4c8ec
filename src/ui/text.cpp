#include "ui/text.h"

#include "components/fontrenderer.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

Text::~Text() {
  if (owner) RenderManager::RemoveObjectFromLayer(owner, owner->layerID);
}

std::string Text::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(value_, colour_, static_cast<unsigned int>(fontSize_));
}

bool Text::Deserialize(std::istream& stream) {
  unsigned int size = fontSize_;
  const bool ok = ReadFields(stream, value_, colour_, size);
  fontSize_ = size;
  Apply();
  return ok;
}

Component* Text::Clone() { return new Text(*this); }

void Text::Apply() {
  if (!owner) return;
  if (!fontRenderer_) fontRenderer_ = owner->GetComponent<FontRenderer>();
  if (fontRenderer_) {
    fontRenderer_->SetPlainText(value_);
    fontRenderer_->textColor = colour_;
  }
  const float scale = static_cast<float>(fontSize_) * 0.1f;
  owner->transform.SetScale(scale, scale);
}

void Text::OnAttach() {
  if (!owner) return;
  fontRenderer_ = owner->GetComponent<FontRenderer>();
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

void Text::DrawInspector() {
  bool changed = InspectString("Value", value_, 3);
  changed |= InspectColour("Colour", colour_);
  changed |= InspectUInt("Font Size", fontSize_);
  if (changed) OnInspectorChanged();
}
