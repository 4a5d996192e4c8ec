#pragma once
#include <vector>

#include "objects/component.h"

class Renderer;

// The sprite linking a switch to what it drives: a child of the switch and of each target.
// It glows while touched and fades during a timed period started by the switch.
class SwitchToPlatformLinkGlower : public Component {
 public:
  static constexpr const char* TypeName = "class SwitchToPlatformLinkGlower";

  enum Mode : int { FadeOut = 0, Touched = 1, Timed = 2 };

  int mode_ = FadeOut;
  float glowTimer_ = 0.0f;
  float glowDuration_ = 0.0f;
  std::vector<SwitchToPlatformLinkGlower*> links_;
  Renderer* renderer_ = nullptr;
  float fullAlpha_ = 0.0f;
  float alpha_ = 0.0f;
  float fadeSpeed_ = 2.0f;  // "Fade speed", alpha per second

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  // Timed fade of duration + 0.5 s here and on every linked glower; touches are ignored meanwhile.
  void StartTimedFade(float duration);
};
