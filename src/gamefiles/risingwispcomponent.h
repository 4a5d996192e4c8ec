/*
 * A Component without fields or per-frame hooks; it declares just its persistence and cloning.
 */
#pragma once
#include "objects/component.h"

class RisingWispComponent : public Component {
 public:
  static constexpr const char* TypeName = "class RisingWispComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
