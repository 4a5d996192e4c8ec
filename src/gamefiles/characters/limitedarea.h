#pragma once
#include "gamefiles/characters/cameracontroller.h"
#include "system/mathutils.h"

// While the body is inside, the free follow goes on but the view may not pass the chosen sides,
// and the zoom moves between the area's own minimum and maximum.
class LimitedArea : public CameraController {
 public:
  static constexpr const char* TypeName = "class LimitedArea";

  bool limitLeft = false;    // "Limit Left Boundary"
  bool limitRight = false;   // "Limit Right Boundary"
  bool limitTop = false;     // "Limit Top Boundary"
  bool limitBottom = false;  // "Limit Bottom Boundary"
  // Share of half a view kept between the camera centre and that side: 1 keeps the view's edge
  // on the side.
  float leftThreshold = 0.0f;    // "Left Boundary Threshold %"
  float rightThreshold = 0.0f;   // "Right Boundary Threshold %"
  float topThreshold = 0.0f;     // "Top Boundary Threshold %"
  float bottomThreshold = 0.0f;  // "Bottom Boundary Threshold %"
  float minZoomAmount = 0.0f;    // "Min Zoom Amount"
  float maxZoomAmount = 0.0f;    // "Max Zoom Amount"

  LimitedArea() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void Apply() override;

  // A point kept inside the area's limits for a view of the current zoom.
  vec2 Clamp(vec2 point, float viewWidth, float viewHeight) const;

 protected:
  LimitedArea(const LimitedArea&) = default;
};
