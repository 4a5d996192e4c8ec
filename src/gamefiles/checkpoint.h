/*
 * Declares a component without fields of its own: being attached is all it records.
 */
#pragma once
#include "objects/component.h"

class Checkpoint : public Component {
 public:
  static constexpr const char* TypeName = "class Checkpoint";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
