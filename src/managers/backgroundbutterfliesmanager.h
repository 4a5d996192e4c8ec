#pragma once
#include "managers/manager.h"

class BackgroundButterflyComponent;

class BackgroundButterfliesManager : public Manager<BackgroundButterflyComponent> {
 public:
  static constexpr const char* TypeName = "class BackgroundButterfliesManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
