#pragma once
#include "system/mathutils.h"
#include "objects/component.h"
#include "components/canplaysound.h"

class Animator;
class Mask;
class SoundPlayer;

// The Defence-mode shield: turned toward the aim, absorbs one contact, then drops into a cooldown.
class MaskShield : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class MaskShield";

  SoundPlayer* soundPlayer_ = nullptr;  // 0 "Shield on", 1 "Shield off"
  Mask* mask_ = nullptr;
  bool up_ = false;
  float shieldAngle_ = 0.0f;  // "Shield Angle"; stored and shown only
  Animator* animator_ = nullptr;
  bool lowering_ = false;
  vec2 aim_{0.0f, 0.0f};
  float shieldCooldown_ = 0.0f;  // "Shield Cooldown"
  bool touchedThisStep_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  void Raise();
  void Lower();
  void PlaySound(int index);

 private:
  // The shield goes where the mask goes: raised, it guards the mask, not the spot the level began.
  void FollowTheMask();
};
