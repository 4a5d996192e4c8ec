#include "gamefiles/scenery/backgroundparallaxscroller.h"

#include <imgui.h>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/errorlog.h"

std::string BackgroundParallaxScroller::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(scrollSpeedFactorX_, scrollSpeedFactorY, posOffset, uvOffset, uvLimits);
}

bool BackgroundParallaxScroller::Deserialize(std::istream& stream) {
  ReadFields(stream, scrollSpeedFactorX_, scrollSpeedFactorY, posOffset, uvOffset, uvLimits);
  return true;
}

Component* BackgroundParallaxScroller::Clone() { return new BackgroundParallaxScroller(*this); }

void BackgroundParallaxScroller::OnInit() {
  renderer_ = owner->GetComponent<Renderer>();
  LogCriticalError(renderer_ != nullptr, "BackgroundParallaxScroller::OnInit failed! renderer is nullptr", "renderer",
                   "gamefiles\\backgroundparallaxscroller");
}

void BackgroundParallaxScroller::EditorInit() { OnInit(); }

void BackgroundParallaxScroller::UpdateUV() {
  const float u = uvOffset.x - Camera::position.x / 10000.0f * scrollSpeedFactorX_;
  float v = uvOffset.y + Camera::position.y / 10000.0f * scrollSpeedFactorY;
  if (v < uvLimits.x) v = uvLimits.x;
  if (v > uvLimits.y) v = uvLimits.y;
  if (renderer_) renderer_->uvOffset_ = vec2{u, v};
}

void BackgroundParallaxScroller::FollowCamera() {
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
  const bool drawing = !inspectorIdSuffix.empty();
  bool changed = InspectBool("Show in editor (Global)", showInEditor);
  auto heading = [drawing](const char* text) {
    if (!drawing) return;
    ImGui::NewLine();
    ImGui::Text("%s", text);
    ImGui::Separator();
  };
  heading("Pos Offset (Global)");
  changed |= InspectVec2("Pos Offset", posOffset);
  heading("UV Offset (Global)");
  changed |= InspectVec2("UV Offset:", uvOffset);
  heading("UV Scrolling speed (Y is Global)");
  changed |= InspectFloat("Scroll Speed Factor X", scrollSpeedFactorX_);
  changed |= InspectFloat("Scroll Speed Factor Y", scrollSpeedFactorY);
  heading("Limits (Global) (Left = Lower limit)");
  changed |= InspectVec2("UV Limits:", uvLimits);
  if (changed) OnInspectorChanged();
}
