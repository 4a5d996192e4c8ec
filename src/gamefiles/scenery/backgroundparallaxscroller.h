#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Renderer;

// Keeps a backdrop centred on the camera and shifts its texture with the camera. All but the
// X speed factor are shared by every parallax scroller; the last one read sets them.
class BackgroundParallaxScroller : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundParallaxScroller";

  static inline bool showInEditor = false;    // "Show in editor (Global)"
  static inline vec2 posOffset{0.0f, 0.0f};   // "Pos Offset"
  static inline vec2 uvOffset{0.0f, 0.0f};    // "UV Offset:"
  static inline float scrollSpeedFactorY = 0.0f;  // "Scroll Speed Factor Y"
  static inline vec2 uvLimits{0.0f, 0.0f};    // "UV Limits:": lower, upper limit of V

  Renderer* renderer_ = nullptr;
  float scrollSpeedFactorX_ = 0.0f;  // "Scroll Speed Factor X"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void LateUpdate() override;
  void EditorInit() override;
  void EditorUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void UpdateUV();
  void FollowCamera();
};
