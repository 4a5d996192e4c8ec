/*
 * Declares a stateless component: a type name plus the overrides for saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class BossDoorTrigger : public Component {
 public:
  static constexpr const char* TypeName = "class BossDoorTrigger";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
