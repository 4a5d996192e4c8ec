/*
 * Component whose own declaration adds only the type name, serialization and cloning.
 */
#pragma once
#include "objects/component.h"

class EnemySwingingHand : public Component {
 public:
  static constexpr const char* TypeName = "class EnemySwingingHand";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
