#pragma once
#include "ui/interactableui.h"

class Image : public InteractableUI {
 public:
  static constexpr const char* TypeName = "class Image";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
