#pragma once
#include "objects/component.h"
#include "components/canplaysound.h"

class Animator;
class SoundPlayer;
class TransformAnimator;

// A rock that falls from the ceiling during the roar; it stops on contact, breaks and goes back to
// its spawner's pool when the break animation ends.
class BossFallingRock : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BossFallingRock";

  SoundPlayer* soundPlayer_ = nullptr;
  bool landed_ = false;
  bool wasLanded_ = false;
  Animator* animator_ = nullptr;
  TransformAnimator* transformAnimator_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
};
