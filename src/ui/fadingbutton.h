#pragma once
#include "ui/button.h"

class FadingButton : public Button {
 public:
  static constexpr const char* TypeName = "class FadingButton";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
