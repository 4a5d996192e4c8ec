/*
 * Component that adds no fields, leaving the type name as its only saved content.
 */
#pragma once
#include "objects/component.h"

class DownwardPetalGenerator : public Component {
 public:
  static constexpr const char* TypeName = "class DownwardPetalGenerator";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
