#pragma once
#include "physics/rectcollider.h"

// The rectangle the editor picks objects by. It lives in the editor component list, draws in
// layer 41 and never becomes the owner's collider.
class EditorCollider : public RectCollider {
 public:
  static constexpr const char* TypeName = "class EditorCollider";

  vec2 ownPosition{0.0f, 0.0f};
  float ownRotation = 0.0f;  // degrees
  vec2 ownScale{1.0f, 1.0f};

  EditorCollider() { layerId_ = EditorColliderLayerId; }

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnAttach() override;
  void Render() override {}
  void UpdateBounds() override;
};
