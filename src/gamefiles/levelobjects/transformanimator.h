#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

enum TransformAnimatorMode : unsigned int { TransformSine = 0, TransformCosine = 1, TransformContinuous = 2 };

// Moves its own object without key frames: scale, rotation and position oscillate around their
// start values (the speed is both rate and amplitude) or change continuously.
class TransformAnimator : public Component {
 public:
  static constexpr const char* TypeName = "class TransformAnimator";

  bool scale_ = false;      // "Scale"
  bool rotate_ = false;     // "Rotate"
  bool translate_ = false;  // "Translate"
  unsigned int scaleMode_ = TransformSine;
  unsigned int rotateMode_ = TransformSine;
  unsigned int translateMode_ = TransformSine;
  vec2 scaleSpeed_{0.0f, 0.0f};      // "Scale speed / sec"
  float rotateSpeed_ = 0.0f;         // "Rotate speed / sec"
  vec2 acceleration_{0.0f, 0.0f};    // "Acceleration", per step
  vec2 restScale_{1.0f, 1.0f};
  float restRotation_ = 0.0f;
  vec2 restPosition_{0.0f, 0.0f};
  vec2 scalePhase_{0.0f, 0.0f};
  float rotatePhase_ = 0.0f;
  vec2 translatePhase_{0.0f, 0.0f};
  vec2 initialVelocity_{0.0f, 0.0f};  // "Initial Velocity", the current translation velocity
  vec2 savedInitialVelocity_{0.0f, 0.0f};
  bool capturePending_ = true;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
