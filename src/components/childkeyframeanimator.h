#pragma once
#include "objects/component.h"

class ChildKeyFrameAnimator : public Component {
 public:
  static constexpr const char* TypeName = "class ChildKeyFrameAnimator";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
