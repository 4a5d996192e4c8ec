/*
 * Component without fields of its own, identified in saved text by TypeName.
 */
#pragma once
#include "objects/component.h"

class CutsceneManager : public Component {
 public:
  static constexpr const char* TypeName = "class CutsceneManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
