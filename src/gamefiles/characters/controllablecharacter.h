#pragma once
#include "gamefiles/characters/character.h"

class AABBCollider;
class Mask;

// A body the mask can sit on and steer through the control interface below.
class ControllableCharacter : public virtual Character {
 public:
  static constexpr const char* TypeName = "class ControllableCharacter";

  // The control interface.
  virtual void HandleControlInput() = 0;  // read the player's input and act on it
  virtual void Possess();
  virtual void Release();
  virtual void SetControllable(bool controllable) { controlled_ = controllable; }

  bool controlled_ = false;  // the player's input steers this body
  bool faced_ = false;       // the mask sits on this body
  Mask* mask_ = nullptr;
  AABBCollider* facedCollider_ = nullptr;  // of the child "FacedCollider", used while faced
  AABBCollider* ownCollider_ = nullptr;    // used while faceless

  void OnInit() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  void InitControllable();
  // Keeps the idle collider's bounds current so that switching it in is seamless.
  void UpdateIdleCollider();
};
