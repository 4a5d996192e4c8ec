#pragma once
#include "gamefiles/character.h"

class ControllableCharacter : public virtual Character {
 public:
  // Shared base; its members arrive with the classes built on it.
};
