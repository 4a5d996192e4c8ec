/*
 * Declares a component with no state of its own; TypeName is what Serialize writes out.
 */
#pragma once
#include "objects/component.h"

class BackgroundParallaxScroller : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundParallaxScroller";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
