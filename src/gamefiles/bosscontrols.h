/*
 * A component without fields of its own, declaring only how it is saved, loaded and cloned.
 */
#pragma once
#include "objects/component.h"

class BossControls : public Component {
 public:
  static constexpr const char* TypeName = "class BossControls";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
