/*
 * Adds a fading highlight to a button. OnUIUpdate compares the selection with the direction of the
 * last fade, starts a new fade when they differ, and then moves the alpha by one step. The
 * renderer it works on is chosen by ResolveFadedRenderer, at init and again after an inspector
 * edit.
 */
#include "ui/fadingbutton.h"

#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string FadingButton::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Button::Serialize(); }

bool FadingButton::Deserialize(std::istream& stream) {
  if (!ReadFieldsOf(stream, *this)) return false;
  std::string line;
  ReadValueLine(stream, line);
  // The button's own part follows under its type name; a text without that part is accepted and
  // leaves the button's fields as they are.
  if (line != Button::TypeName) return true;
  return DeserializeButtonFields(stream);
}

void FadingButton::Fields(FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("childId", childId);
}

Component* FadingButton::Clone() { return new FadingButton(*this); }

void FadingButton::OnInit() {
  // The base init runs first because ResolveFadedRenderer falls back on the inherited renderer_.
  Button::OnInit();
  ResolveFadedRenderer();
}

void FadingButton::OnInspectorChanged() { ResolveFadedRenderer(); }

void FadingButton::ResolveFadedRenderer() {
  fadedObject_ = nullptr;
  fadedRenderer_ = renderer_;
  // An index outside the children keeps the button's own renderer. The negative test must come
  // before the cast, which would turn -1 into a huge index.
  if (!transform || childId < 0 || static_cast<size_t>(childId) >= transform->children.size()) return;
  Transform* child = transform->children[childId];
  if (!child || !child->owner) return;
  fadedObject_ = child->owner;
  // A child without a renderer gives null here, not the button's own sprite.
  fadedRenderer_ = fadedObject_->GetComponent<Renderer>();
}

void FadingButton::SetFadedColour(float alpha) {
  // The whole colour is replaced, so any tint the sprite had becomes white.
  if (fadedRenderer_) fadedRenderer_->colour_ = {1.0f, 1.0f, 1.0f, alpha};
}

void FadingButton::DrawInspector() {
  DrawButtonInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}

void FadingButton::OnUIUpdate() {
  // The selection is looked at only between fades. isFadingIn_ keeps the last direction after a
  // fade ends, which stops a button that stays selected from fading in again.
  if (!isFading_) {
    if (isSelected_ && !isFadingIn_) {
      // The child may be inactive until its first highlight; it starts at alpha 0 so that it does
      // not flash.
      if (fadedObject_) fadedObject_->SetActive(true, true);
      SetFadedColour(0.0f);
      isFading_ = true;
      isFadingIn_ = true;
    } else if (!isSelected_ && isFadingIn_) {
      SetFadedColour(1.0f);
      isFading_ = true;
      isFadingIn_ = false;
    } else {
      return;
    }
  }
  if (!fadedRenderer_) return;  // nothing to fade; the fade never ends
  // The step is signed by the direction below: at speed 2 a full fade takes half a second.
  const float step = speed * fixedDeltaTime;
  float alpha = fadedRenderer_->colour_.w;
  if (isFadingIn_) {
    alpha += step;
    if (alpha >= 1.0f) {
      alpha = 1.0f;
      isFading_ = false;
    }
  } else {
    alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      isFading_ = false;
    }
  }
  fadedRenderer_->colour_.w = alpha;
}

void FadingButton::ResetHighlight() {
  SetFadedColour(0.0f);
  isFading_ = false;
}
