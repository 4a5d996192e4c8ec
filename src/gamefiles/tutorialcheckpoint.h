/*
 * A component that adds no state to Component, just its own name and copying.
 */
#pragma once
#include "objects/component.h"

class TutorialCheckpoint : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialCheckpoint";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
