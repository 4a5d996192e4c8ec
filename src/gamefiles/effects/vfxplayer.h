#pragma once
#include "system/mathutils.h"
#include "objects/component.h"
#include "components/canplaysound.h"

class Animator;
class SoundPlayer;
class Transform;

// One pooled effect copy: plays an animator state, optionally follows a transform and keeps
// its screen size, and goes back to sleep when the animation stops.
class VfxPlayer : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class VfxPlayer";

  SoundPlayer* soundPlayer_ = nullptr;
  Animator* animator_ = nullptr;
  Transform* followed_ = nullptr;
  bool followCamScale_ = false;  // "Follow Cam Scale"
  vec2 restScale_{1.0f, 1.0f};
  float restRotation_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;

  void Play(int animatorState, Transform* follow);
};
