#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Renderer;

// One cloud sprite of a poison area: fades in to a random alpha, pulses and breathes, and fades
// out just before its poison ends. Alpha and scale change by fixed amounts per step.
class PoisonCloud : public Component {
 public:
  static constexpr const char* TypeName = "class PoisonCloud";

  Renderer* renderer_ = nullptr;
  bool alphaRising_ = false;
  bool scaleGrowing_ = false;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
  float fadeInTarget_ = 0.0f;
  float lifeTime_ = 0.0f;  // set by the owning Poison
  float lifeTimer_ = 0.0f;
  float fadeOutTimer_ = 0.0f;
  float minAlpha_ = 0.0f;
  float maxAlpha_ = 0.0f;
  float alphaIncrement_ = 0.0f;   // per step
  float fadeOutDuration_ = 0.0f;  // seconds
  vec2 minScale_{0.0f, 0.0f};
  vec2 maxScale_{0.0f, 0.0f};
  vec2 scaleStep_{0.0f, 0.0f};    // per step

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  float Alpha() const;
  void SetAlpha(float alpha);
  void Breathe();
};
