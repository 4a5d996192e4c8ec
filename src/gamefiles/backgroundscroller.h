/*
 * Declares a fieldless component that supplies its type name, text form and copy.
 */
#pragma once
#include "objects/component.h"

class BackgroundScroller : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundScroller";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
