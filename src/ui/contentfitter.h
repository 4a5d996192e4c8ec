#pragma once
#include <cstdint>

#include "system/mathutils.h"
#include "objects/component.h"

enum FitType : uint8_t { FitNone = 0, FitWidth = 1, FitHeight = 2 };

// Keeps the UI root at its design aspect while the view changes: the scale taken at OnInit is
// the design size. Only the fitter on the UI root object is applied (by the UI pass).
class ContentFitter : public Component {
 public:
  static constexpr const char* TypeName = "class ContentFitter";

  int fitType_ = FitNone;
  vec2 referenceSize_{0.0f, 0.0f};
  float widthOverHeight_ = 0.0f;
  float heightOverWidth_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
