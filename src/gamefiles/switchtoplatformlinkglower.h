/*
 * A component with no fields of its own, so its type name is all it saves.
 */
#pragma once
#include "objects/component.h"

class SwitchToPlatformLinkGlower : public Component {
 public:
  static constexpr const char* TypeName = "class SwitchToPlatformLinkGlower";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
