#pragma once
#include <cstdint>
#include <string>

#include "graphics/mathutils.h"
#include "managers/manager.h"

class VfxPlayer;

class VfxPlayerManager : public Manager<VfxPlayer> {
 public:
  static constexpr const char* TypeName = "class VfxPlayerManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Plays the named effect at a position; the pool slot, or -1 when no manager exists, the name
  // is unknown or every effect of the pool is busy. Until the pools exist: always -1.
  static int32_t PlayAt(const std::string& effectName, vec2 position, int32_t animatorState);
};
