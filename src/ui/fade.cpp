/*
 * Moves the alpha of the owner's renderer at a constant rate until it passes outAlpha, then stops.
 * OnInit arms the fade from the renderer's present alpha and Update advances it; a finished fade
 * rests until OnInit arms it again.
 */
#include "ui/fade.h"

#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string Fade::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Fade::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void Fade::Fields(FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("inAlpha", inAlpha);
  v.Field("outAlpha", outAlpha);
}

Component* Fade::Clone() { return new Fade(*this); }

void Fade::OnAttach() {
  if (owner) renderer_ = owner->GetComponent<Renderer>();
}

void Fade::OnInit() {
  if (!renderer_ && owner) renderer_ = owner->GetComponent<Renderer>();
  // An init during a running fade leaves that fade as it is.
  if (!renderer_ || isFading_) return;
  isFading_ = true;
  currentAlpha_ = renderer_->GetColour().w;
}

void Fade::Update() {
  if (!isFading_) return;
  currentAlpha_ += speed * fixedDeltaTime;
  // The sign of speed decides which side counts as past the end: at -0.5, from alpha 1 to 0, the
  // fade takes two seconds.
  const bool passed = speed >= 0.0f ? currentAlpha_ > outAlpha : currentAlpha_ < outAlpha;
  if (passed) {
    currentAlpha_ = outAlpha;
    isFading_ = false;
  }
  if (renderer_) renderer_->SetAlpha(currentAlpha_);
}
