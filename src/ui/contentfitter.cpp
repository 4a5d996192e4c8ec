#include "ui/contentfitter.h"

#include <imgui.h>

#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/transform.h"

std::string ContentFitter::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool ContentFitter::Deserialize(std::istream& stream) {
  if (!ReadFieldsOf(stream, *this)) return false;
  if (fitType_ < FitNone || fitType_ > FitHeight) {
    LogDebugConsole("ContentFitter: unknown fit type " + std::to_string(fitType_) + ", using None");
    fitType_ = FitNone;
  }
  return true;
}

// The type is picked from a combo of its names, drawn by DrawInspector.
void ContentFitter::Fields(FieldVisitor& v) { v.Field("Type", fitType_, {.inspected = false}); }

Component* ContentFitter::Clone() { return new ContentFitter(*this); }

void ContentFitter::OnInit() {
  if (!transform) return;
  referenceSize_ = transform->globalScale;
  // A zero side would make the ratios infinite; such a fitter keeps the view's other side at 0.
  widthOverHeight_ = referenceSize_.y != 0.0f ? referenceSize_.x / referenceSize_.y : 0.0f;
  heightOverWidth_ = referenceSize_.x != 0.0f ? referenceSize_.y / referenceSize_.x : 0.0f;
}

void ContentFitter::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  static const char* const kTypeNames[] = {"None", "Fit Width", "Fit Height"};
  ImGui::Text("Type");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1.0f);
  int type = fitType_ < 3 ? fitType_ : 0;
  if (ImGui::Combo(("##ContentFitter" + inspectorIdSuffix).c_str(), &type, kTypeNames, 3)) {
    fitType_ = type;
    OnInspectorChanged();
  }
}
