#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

// One background butterfly: flies sideways across its manager's span and ends past target x.
class BackgroundButterflyComponent : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundButterflyComponent";

  vec2 direction_{0.0f, 0.0f};
  vec2 startScale_{1.0f, 1.0f};
  float speed_ = 0.0f;
  float targetX_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void LateUpdate() override;

  // A heading within 45 degrees of the horizontal toward target x; mirrored when flying right.
  void Launch(float targetX, float speed);
};
