/*
 * A CutscenePage with its own type name and clone, adding no fields to save.
 */
#pragma once
#include "gamefiles/cutscenepage.h"

class CreditsCutscenePage : public CutscenePage {
 public:
  static constexpr const char* TypeName = "class CreditsCutscenePage";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
