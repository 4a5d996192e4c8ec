#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"
#include "system/canplaysound.h"

class BasicEnemy : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BasicEnemy";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Both middle classes define these; the body's own behaviour replaces them.
  void OnInit() override { ControllableCharacter::OnInit(); PlatformerCharacter::OnInit(); }
  void Update() override { ControllableCharacter::Update(); PlatformerCharacter::Update(); }
  void HandleControlInput() override {}
  // Sends the enemy after the given object (a hit by the mask's utility shot).
  void Provoke(GameObject* target) {}

  // Set by the tutorial's enemy controller: no AI state, the enemy moves only when driven.
  bool externallyDriven_ = false;
  void StartAttack(int kind) {}  // 1 forward, 0 upward
};
