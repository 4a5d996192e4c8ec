#pragma once
// Keeps chosen parts of its object's transform at the values captured when the component was
// read, undoing in LateUpdate whatever parenting, animation or game code did to them.
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class FixedTransform : public Component {
 public:
  static constexpr const char* TypeName = "class FixedTransform";
  using Fixer = void (FixedTransform::*)();

  std::vector<Fixer> fixers;  // chosen when the component is read
  bool fixXPosition = false;
  bool fixYPosition = false;
  bool fixRotation = false;
  bool fixXScale = false;
  bool fixYScale = false;
  bool fixAspectRatio = false;
  bool fixByWidth = true;  // "Fix By": "Width" (true) or "Height"
  vec2 capturedPosition{0.0f, 0.0f};
  float capturedRotation = 0.0f;
  vec2 capturedScale{1.0f, 1.0f};
  float capturedAspectRatio = 1.0f;  // captured x scale / y scale
  bool aspectRatioValid = true;      // false for a captured y scale of 0

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void LateUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void FixX();
  void FixY();
  void FixRotation();
  void FixScaleX();
  void FixScaleY();
  void FixAspectRatio();

 private:
  void Capture();
  void ChooseFixers();
};
