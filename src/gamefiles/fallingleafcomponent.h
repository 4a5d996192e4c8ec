/*
 * Component without saved settings; Clone returns a new object of this same class.
 */
#pragma once
#include "objects/component.h"

class FallingLeafComponent : public Component {
 public:
  static constexpr const char* TypeName = "class FallingLeafComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
