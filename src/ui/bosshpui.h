#pragma once
#include "components/renderer.h"

// A two-sided health bar drawn with "HealthBar.mtl": each side has a target fill and a trailing
// fill that follows it smoothly. The boss drives the right side of its bar; on the player's
// "Inner Bar" the body drives the right side and the mask the left.
class BossHPUI : public Renderer {
 public:
  static constexpr const char* TypeName = "class BossHPUI";
  static constexpr const char* kMaterialPath = "Resource Files\\Materials\\HealthBar.mtl";

  float partialPercentRight_ = 1.0f;
  float fullPercentRight_ = 1.0f;
  float partialPercentLeft_ = 0.0f;
  float fullPercentLeft_ = 0.0f;
  float leftRate_ = 0.0f;
  float rightRate_ = 0.0f;
  float leftAnimating_ = 0.0f;   // 0 idle, 1 moving
  float rightAnimating_ = 0.0f;

  BossHPUI() = default;
  BossHPUI(const BossHPUI& source) = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Render() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};

// One step of a trailing fill towards its target; clears the flag and lands on the clamped
// target once it crosses it.
void StepTrailingFill(float full, float& partial, float rate, float& animating, float dt);
