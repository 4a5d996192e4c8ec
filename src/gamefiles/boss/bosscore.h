#pragma once
#include <cstdint>

#include "system/mathutils.h"
#include "objects/component.h"
#include "components/canplaysound.h"

class Animator;
class ParticleEmitter;
class SoundPlayer;
class Transform;

// BossCoreState values.
enum BossCoreState : int32_t { CoreDormant = 0, CoreAwake = 1, CoreWinning = 2, CoreWon = 3 };

// Wakes when the boss dies, hums louder as the player comes near and wins the level when touched.
class BossCore : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BossCore";

  SoundPlayer* soundPlayer_ = nullptr;
  int32_t state_ = CoreDormant;
  ParticleEmitter* emitter1_ = nullptr;
  ParticleEmitter* emitter2_ = nullptr;
  Animator* animator_ = nullptr;
  float timeBeforeWin_ = 0.0f;
  float winTimer_ = 0.0f;
  float maxSoundDist_ = 0.0f;
  float minSoundDist_ = 0.0f;
  float playerDistance_ = 0.0f;
  Transform* playerTransform_ = nullptr;
  vec2 startPosition_{0.0f, 0.0f};

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  // The hum's volume for the player's horizontal offset from the core's start.
  float HumVolume(float distance) const;
  void PlaySound(int index);
};
