/*
 * Declares a component with no fields, identified in saved data by its type name.
 */
#pragma once
#include "objects/component.h"

class NPC : public Component {
 public:
  static constexpr const char* TypeName = "class NPC";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
