/*
 * Declares a component without fields of its own, identified in saved text by TypeName.
 */
#pragma once
#include "objects/component.h"

class AILineOfSight : public Component {
 public:
  static constexpr const char* TypeName = "class AILineOfSight";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
