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
  float moveForce_ = 0.0f;
  float jumpForce_ = 0.0f;
  float platformContactTimer_ = 0.0f;

  void Jump() { grounded_ = false; state_ = 2; }
  bool MoveLeft() { facing_ = -1.0f; return MoveAllowed(1); }
  bool MoveRight() { facing_ = 1.0f; return MoveAllowed(1); }
  bool StopMoving() { return MoveAllowed(0); }

 private:
  bool MoveAllowed(int newState) {
    if (state_ == 2 || state_ == 3) return false;
    state_ = newState;
    return true;
  }
};

// Every live platformer character in order of OnInit; the tile pass walks it.
extern std::vector<PlatformerCharacter*> PlatformerCharacterList;
