#pragma once
#include "gamefiles/character.h"

class PlatformerCharacter : public virtual Character {
 public:
  // Shared base; its members arrive with the classes built on it.
};
