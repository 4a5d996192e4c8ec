#pragma once
#include "gamefiles/character.h"

#include <vector>

class PlatformerCharacter : public virtual Character {
 public:
  // Called on landing on tiles after more than 0.02 s in the air; empty in every class.
  virtual void OnLanded() {}

  // What the tile pass writes on landing.
  bool grounded_ = false;
  int state_ = 0;  // PlatformerState: 0 idle, 1 walk, 2 jump, 3 fall, 4 land, 5 action
  float airborneTime_ = 0.0f;  // seconds since the last landing

  // One step's walk push; false while jumping or falling.
  bool MoveLeft() { return false; }
  bool MoveRight() { return false; }
};

// Every live platformer character in order of OnInit; the tile pass walks it.
extern std::vector<PlatformerCharacter*> PlatformerCharacterList;
