/*
 * Joins Component and CanPlaySound in one object and adds no fields of its own to either.
 */
#pragma once
#include "objects/component.h"
#include "system/canplaysound.h"

class VfxPlayer : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class VfxPlayer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
