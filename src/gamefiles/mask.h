#pragma once
#include "gamefiles/character.h"
#include "system/canplaysound.h"

class ControllableCharacter;

class Mask : public Character, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Mask";

  static inline Mask* instance = nullptr;  // the live mask; the tile pass resolves its object
  // What the camera follow reads: whether the mask rides a body, and the body it steers.
  bool merged_ = false;
  ControllableCharacter* currentBodyControl_ = nullptr;

  void Unmerge() {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
