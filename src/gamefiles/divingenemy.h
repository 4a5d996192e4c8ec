/*
 * Joins the controllable and platformer branches over their Character base, forwarding start and
 * update to both in a fixed order.
 */
#pragma once
#include "gamefiles/controllablecharacter.h"
#include "gamefiles/platformercharacter.h"

class DivingEnemy : public ControllableCharacter, public PlatformerCharacter {
 public:
  static constexpr const char* TypeName = "class DivingEnemy";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Both middle classes define these; the body's own behaviour replaces them.
  void OnInit() override { ControllableCharacter::OnInit(); PlatformerCharacter::OnInit(); }
  // ControllableCharacter declares no Update, so the first call runs the inherited one.
  void Update() override { ControllableCharacter::Update(); PlatformerCharacter::Update(); }
  void HandleControlInput() override {}
};
