#pragma once
#include "system/canplaysound.h"
#include "ui/interactableui.h"

class Button : public InteractableUI, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Button";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
