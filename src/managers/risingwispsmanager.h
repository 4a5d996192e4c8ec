#pragma once
#include "managers/manager.h"

class RisingWispComponent;

class RisingWispsManager : public Manager<RisingWispComponent> {
 public:
  static constexpr const char* TypeName = "class RisingWispsManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
