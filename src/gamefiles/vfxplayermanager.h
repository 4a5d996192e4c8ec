#pragma once
#include "managers/manager.h"

class VfxPlayer;

class VfxPlayerManager : public Manager<VfxPlayer> {
 public:
  static constexpr const char* TypeName = "class VfxPlayerManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
