/*
 * Puts a component, a trigger target and a sound source in one object, with no fields added to its
 * bases.
 */
#pragma once
#include "gamefiles/triggerableinterface.h"
#include "objects/component.h"
#include "system/canplaysound.h"

class VineDoor : public Component, public TriggerableInterface, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class VineDoor";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
