/*
 * Declares a component without data of its own that can be saved, loaded and cloned.
 */
#pragma once
#include "objects/component.h"

class MaskReticle : public Component {
 public:
  static constexpr const char* TypeName = "class MaskReticle";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
