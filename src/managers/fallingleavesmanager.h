#pragma once
#include "managers/manager.h"

class FallingLeafComponent;

class FallingLeavesManager : public Manager<FallingLeafComponent> {
 public:
  static constexpr const char* TypeName = "class FallingLeavesManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
