/*
 * Base for cutscene pages; a derived page overrides Clone to keep its type.
 */
#pragma once
#include "objects/component.h"

class CutscenePage : public Component {
 public:
  static constexpr const char* TypeName = "class CutscenePage";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
