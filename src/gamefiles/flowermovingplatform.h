/*
 * A TriggeredMovingPlatform under its own type name, overriding saving, loading and cloning
 * without new fields.
 */
#pragma once
#include "gamefiles/triggeredmovingplatform.h"

class FlowerMovingPlatform : public TriggeredMovingPlatform {
 public:
  static constexpr const char* TypeName = "class FlowerMovingPlatform";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
