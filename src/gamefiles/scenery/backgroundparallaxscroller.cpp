/*
 * Ties a backdrop to the camera in two steps: Update shifts the renderer's texture offset and
 * LateUpdate moves the object itself. In the editor, EditorUpdate does both, but only while
 * showInEditor is set. Both steps compute from the current camera position and keep no running
 * total, so a camera jump leaves no drift.
 */
#include "gamefiles/scenery/backgroundparallaxscroller.h"

#include <imgui.h>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "system/errorlog.h"

std::string BackgroundParallaxScroller::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BackgroundParallaxScroller::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void BackgroundParallaxScroller::Fields(FieldVisitor& v) {
  v.Field("Scroll Speed Factor X", scrollSpeedFactorX_);
  v.Field("Scroll Speed Factor Y", scrollSpeedFactorY);
  v.Field("Pos Offset", posOffset);
  v.Field("UV Offset:", uvOffset);
  v.Field("UV Limits:", uvLimits);
}

Component* BackgroundParallaxScroller::Clone() { return new BackgroundParallaxScroller(*this); }

void BackgroundParallaxScroller::OnInit() {
  renderer_ = owner->GetComponent<Renderer>();
  // A missing renderer is reported here; UpdateUV still tests the pointer before it writes.
  LogCriticalError(renderer_ != nullptr, "BackgroundParallaxScroller::OnInit failed! renderer is nullptr", "renderer",
                   "gamefiles\\backgroundparallaxscroller");
}

// The editor needs the same renderer lookup, or EditorUpdate would have nothing to shift.
void BackgroundParallaxScroller::EditorInit() { OnInit(); }

void BackgroundParallaxScroller::UpdateUV() {
  // With camera x 500, factor 2 and no offset, u is -0.1; the same figures for y give v +0.1, as
  // the signs differ.
  const float u = uvOffset.x - Camera::position.x / 10000.0f * scrollSpeedFactorX_;
  float v = uvOffset.y + Camera::position.y / 10000.0f * scrollSpeedFactorY;
  // Only V is limited; U may run freely. If the limits are reversed, the upper one wins because it
  // is tested last.
  if (v < uvLimits.x) v = uvLimits.x;
  if (v > uvLimits.y) v = uvLimits.y;
  if (renderer_) renderer_->uvOffset_ = vec2{u, v};
}

void BackgroundParallaxScroller::FollowCamera() {
  // The camera position is subtracted, so with no offset a camera x of 100 puts the backdrop at
  // -100.
  transform->SetPosition(posOffset.x - Camera::position.x, posOffset.y - Camera::position.y);
}

void BackgroundParallaxScroller::Update() { UpdateUV(); }

void BackgroundParallaxScroller::LateUpdate() { FollowCamera(); }

void BackgroundParallaxScroller::EditorUpdate() {
  if (!showInEditor) return;
  UpdateUV();
  FollowCamera();
}

void BackgroundParallaxScroller::DrawInspector() {
  // An empty suffix suppresses the headings, yet the field rows below are still called.
  const bool drawing = !inspectorIdSuffix.empty();
  // An editor view setting, not part of the file.
  bool changed = InspectBool("Show in editor (Global)", showInEditor);
  auto heading = [drawing](const char* text) {
    if (!drawing) return;
    ImGui::NewLine();
    ImGui::Text("%s", text);
    ImGui::Separator();
  };
  heading("Pos Offset (Global)");
  // The non-short-circuit |= keeps later groups running after an earlier one has changed.
  changed |= InspectFieldRowsOf(*this, {"Pos Offset"});
  heading("UV Offset (Global)");
  changed |= InspectFieldRowsOf(*this, {"UV Offset:"});
  heading("UV Scrolling speed (Y is Global)");
  changed |= InspectFieldRowsOf(*this, {"Scroll Speed Factor X", "Scroll Speed Factor Y"});
  heading("Limits (Global) (Left = Lower limit)");
  changed |= InspectFieldRowsOf(*this, {"UV Limits:"});
  if (changed) OnInspectorChanged();
}
