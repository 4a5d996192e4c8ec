/*
 * Holds selected parts of a transform at the values they had when the component was read.
 * Deserialize reads the flags, takes the snapshot and turns the flags into a list of member
 * functions; LateUpdate then just runs that list. Flags changed later therefore have no effect
 * until ChooseFixers runs again. Each fixer writes one part and passes the other axis through from
 * the current global value.
 */
#include "components/fixedtransform.h"

#include <imgui.h>

#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string FixedTransform::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool FixedTransform::Deserialize(std::istream& stream) {
  bool ok = ReadFieldsOf(stream, *this);
  Capture();
  ChooseFixers();
  return ok;
}

void FixedTransform::Fields(FieldVisitor& v) {
  v.Field("Fix X Position", fixXPosition);
  v.Field("Fix Y Position", fixYPosition);
  v.Field("Fix Rotation", fixRotation);
  v.Field("Fix X Scale", fixXScale);
  v.Field("Fix Y Scale", fixYScale);
  v.Field("Fix Aspect Ratio", fixAspectRatio);
  v.Field("Fix By", fixByWidth, {.inspected = false});  // the Width / Height combo below
}

// The copy takes over the snapshot and the chosen fixers. These are pointers to members, bound to
// no object, so the copy's list works on the copy.
Component* FixedTransform::Clone() { return new FixedTransform(*this); }

void FixedTransform::Capture() {
  // Without a transform the earlier snapshot stays as it was.
  if (transform == nullptr) return;
  capturedPosition = transform->globalPosition;
  capturedRotation = transform->globalRotation;
  capturedScale = transform->globalScale;
  // A flat captured scale has no ratio to keep.
  aspectRatioValid = capturedScale.y != 0.0f;
  capturedAspectRatio = aspectRatioValid ? capturedScale.x / capturedScale.y : 0.0f;
}

void FixedTransform::ChooseFixers() {
  fixers.clear();
  if (fixXPosition) fixers.push_back(&FixedTransform::FixX);
  if (fixYPosition) fixers.push_back(&FixedTransform::FixY);
  if (fixRotation) fixers.push_back(&FixedTransform::FixRotation);
  if (fixXScale) fixers.push_back(&FixedTransform::FixScaleX);
  if (fixYScale) fixers.push_back(&FixedTransform::FixScaleY);
  // The ratio comes last because it works from the scale that the two scale fixers leave behind.
  if (fixAspectRatio) fixers.push_back(&FixedTransform::FixAspectRatio);
}

void FixedTransform::LateUpdate() {
  for (Fixer fixer : fixers) (this->*fixer)();
}

void FixedTransform::FixX() {
  transform->SetPosition(capturedPosition.x, transform->globalPosition.y);
}

void FixedTransform::FixY() {
  transform->SetPosition(transform->globalPosition.x, capturedPosition.y);
}

void FixedTransform::FixRotation() { transform->SetRotation(capturedRotation); }

void FixedTransform::FixScaleX() { transform->SetScale(capturedScale.x, transform->globalScale.y); }

void FixedTransform::FixScaleY() { transform->SetScale(transform->globalScale.x, capturedScale.y); }

// "Width" recomputes x from y, "Height" recomputes y from x. With a captured scale of (4, 2) the
// ratio is 2, so a current (5, 3) becomes (6, 3) by width or (5, 2.5) by height. A captured ratio
// of 0 can't be divided by, so "Height" then leaves the scale alone.
void FixedTransform::FixAspectRatio() {
  if (!aspectRatioValid) return;
  const vec2 scale = transform->globalScale;
  if (scale.x / scale.y == capturedAspectRatio) return;
  if (fixByWidth) {
    transform->SetScale(capturedAspectRatio * scale.y, scale.y);
  } else if (capturedAspectRatio != 0.0f) {
    transform->SetScale(scale.x, scale.x / capturedAspectRatio);
  }
}

void FixedTransform::DrawInspector() {
  bool changed = InspectFieldsOf(*this);
  if (fixAspectRatio && !inspectorIdSuffix.empty()) {
    // The combo shows and sets this component's own choice.
    static const char* const kFixByNames[] = {"Width", "Height"};
    ImGui::Text("Fix By");
    ImGui::SameLine();
    const std::string id = "##Fix By" + inspectorIdSuffix;
    if (ImGui::BeginCombo(id.c_str(), kFixByNames[fixByWidth ? 0 : 1])) {
      for (int i = 0; i < 2; ++i) {
        // Entry 0 is Width, which is stored as true; entry 1 is Height.
        if (ImGui::Selectable(kFixByNames[i], (i == 0) == fixByWidth)) {
          fixByWidth = i == 0;
          changed = true;
        }
      }
      ImGui::EndCombo();
    }
  }
  // The fixers change only when the scene is read again.
  if (changed) OnInspectorChanged();
}
