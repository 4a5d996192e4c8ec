/*
 * Component with no fields of its own, told apart in saves by TypeName.
 */
#pragma once
#include "objects/component.h"

class HeadReticle : public Component {
 public:
  static constexpr const char* TypeName = "class HeadReticle";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
