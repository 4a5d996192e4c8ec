#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

// One falling leaf: drifts down until it passes its end height.
class FallingLeafComponent : public Component {
 public:
  static constexpr const char* TypeName = "class FallingLeafComponent";

  vec2 direction_{0.0f, 0.0f};
  float speed_ = 0.0f;
  float endHeight_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void LateUpdate() override;
};
