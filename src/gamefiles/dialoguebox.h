/*
 * Component that can also be handled through TriggerableInterface; its saved form is the type name
 * alone.
 */
#pragma once
#include "gamefiles/triggerableinterface.h"
#include "objects/component.h"

class DialogueBox : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class DialogueBox";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
