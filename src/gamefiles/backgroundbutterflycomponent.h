/*
 * Declares a component that adds no data to Component, only its type name and overrides.
 */
#pragma once
#include "objects/component.h"

class BackgroundButterflyComponent : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundButterflyComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
