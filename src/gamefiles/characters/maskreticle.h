#pragma once
#include "objects/component.h"

class Mask;
class Renderer;

// The aim marker: turned toward where the mask aims, faded by mode.
class MaskReticle : public Component {
 public:
  static constexpr const char* TypeName = "class MaskReticle";

  Mask* mask_ = nullptr;
  float distanceFromMask_ = 0.0f;  // "Distance From Mask"; stored and shown only
  Renderer* image_ = nullptr;      // of the descendant "Image"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void DrawInspector() override;
};
