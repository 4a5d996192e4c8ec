/*
 * A component without fields or an init step, known by its type name.
 */
#pragma once
#include "objects/component.h"

class TutorialMask : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialMask";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
