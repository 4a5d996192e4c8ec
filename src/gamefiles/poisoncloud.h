/*
 * A Component with no fields of its own; the type name is all it saves.
 */
#pragma once
#include "objects/component.h"

class PoisonCloud : public Component {
 public:
  static constexpr const char* TypeName = "class PoisonCloud";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
