/*
 * Component declaring no state, so a clone differs only in inherited data.
 */
#pragma once
#include "objects/component.h"

class DataResetter : public Component {
 public:
  static constexpr const char* TypeName = "class DataResetter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
