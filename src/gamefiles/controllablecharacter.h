/*
 * Adds possession state to a virtually inherited Character, so a class with several Character
 * bases holds one. The default hooks only set flags; HandleControlInput does nothing.
 */
#pragma once
#include "gamefiles/character.h"

class AABBCollider;
class Mask;

class ControllableCharacter : public virtual Character {
 public:
  virtual void HandleControlInput() {}
  virtual void Possess() { faced_ = true; }
  virtual void Release() { faced_ = false; }
  virtual void SetControllable(bool controllable) { controlled_ = controllable; }

  bool controlled_ = false;
  bool faced_ = false;
  Mask* mask_ = nullptr;
  AABBCollider* facedCollider_ = nullptr;
  AABBCollider* ownCollider_ = nullptr;
};
