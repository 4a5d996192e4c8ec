/*
 * A component without data that is also a TriggerableInterface, so code can hold it through either
 * base.
 */
#pragma once
#include "gamefiles/triggerableinterface.h"
#include "objects/component.h"

class UnlockModeSwitch : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class UnlockModeSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
