#include "ui/contentfitter.h"

#include <imgui.h>

#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "objects/transform.h"

std::string ContentFitter::Serialize() { return std::string(TypeName) + "\n" + WriteFields(static_cast<int>(fitType_)); }

bool ContentFitter::Deserialize(std::istream& stream) {
  int type = fitType_;
  if (!ReadFields(stream, type)) return false;
  fitType_ = static_cast<uint8_t>(type & 0xFF);
  return true;
}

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
    fitType_ = static_cast<uint8_t>(type);
    OnInspectorChanged();
  }
}
