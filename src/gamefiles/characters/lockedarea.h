#pragma once
#include "gamefiles/characters/cameracontroller.h"
#include "system/mathutils.h"

// While the body is inside, the camera glides to the area object's position and to the zoom
// that shows the object's scale as a world rectangle.
class LockedArea : public CameraController {
 public:
  static constexpr const char* TypeName = "class LockedArea";

  vec2 lockPosition_;  // a camera position: the negated world point shown at the centre
  float lockZoom_ = 0.0f;
  bool settled_ = false;
  bool zoomReached_ = false;

  LockedArea() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void DrawInspector() override;
  void ResetArea() override;
  void Apply() override;

 protected:
  LockedArea(const LockedArea&) = default;
  // Position and zoom from the object's global position and scale; clears settled_.
  void TakeLockFromTransform();
  // One zoom step toward the lock zoom, noting when it is passed.
  void ZoomTowardLock(float step);
  static float DistanceSquaredToCamera(vec2 point);
};
