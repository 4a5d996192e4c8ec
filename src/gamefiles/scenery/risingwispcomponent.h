#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Renderer;

// One wisp: rises to its target height, then keeps rising while it fades out; its alpha is
// restored when it ends.
class RisingWispComponent : public Component {
 public:
  static constexpr const char* TypeName = "class RisingWispComponent";

  int phase_ = 0;  // 0 rising, 1 fading
  vec2 direction_{0.0f, 1.0f};
  float speed_ = 0.0f;
  float targetHeight_ = 0.0f;
  float fadeTimeLeft_ = 0.0f;
  Renderer* renderer_ = nullptr;
  float alpha_ = 1.0f;
  float fadeRate_ = 0.0f;  // alpha per second
  float restoreAlpha_ = 1.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void LateUpdate() override;
};
