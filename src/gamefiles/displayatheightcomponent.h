/*
 * Component with no settings of its own; TypeName is all that its saved text holds.
 */
#pragma once
#include "objects/component.h"

class DisplayAtHeightComponent : public Component {
 public:
  static constexpr const char* TypeName = "class DisplayAtHeightComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
