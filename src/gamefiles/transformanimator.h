/*
 * A component with no fields of its own; a clone differs in nothing it adds.
 */
#pragma once
#include "objects/component.h"

class TransformAnimator : public Component {
 public:
  static constexpr const char* TypeName = "class TransformAnimator";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
