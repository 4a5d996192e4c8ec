/*
 * A component with no fields or update of its own: it can be saved, loaded and cloned.
 */
#pragma once
#include "objects/component.h"

class TutorialEnemyController : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialEnemyController";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
