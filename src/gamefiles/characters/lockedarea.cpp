/*
 * Glides the camera to one fixed view taken from the object's transform and then leaves it alone.
 * Each Apply moves and zooms by a step until settled_ is set; ResetArea clears the flags so that
 * the glide can start over.
 */
#include "gamefiles/characters/lockedarea.h"

#include <algorithm>

#include "graphics/camera.h"
#include "objects/transform.h"
#include "system/programstate.h"

std::string LockedArea::Serialize() { return std::string(TypeName) + "\n" + WriteBaseBlock(); }

bool LockedArea::Deserialize(std::istream& stream) {
  ReadBaseBlock(stream);
  TakeLockFromTransform();
  return true;
}

Component* LockedArea::Clone() { return new LockedArea(*this); }

void LockedArea::DrawInspector() {
  if (DrawTriggerFlags()) OnInspectorChanged();
}

void LockedArea::TakeLockFromTransform() {
  if (!transform) return;
  // The object's scale is the world rectangle to show.
  lockPosition_ = {-transform->globalPosition.x, -transform->globalPosition.y};
  // The smaller ratio makes the whole rectangle fit: for a view of 1600 by 900, a scale of 3200 by
  // 900 would give min(0.5, 1) = 0.5.
  lockZoom_ = std::min(Camera::kViewWidth / transform->globalScale.x,
                       Camera::kViewHeight / transform->globalScale.y);
  settled_ = false;
}

void LockedArea::ResetArea() {
  CameraController::ResetArea();
  settled_ = false;
  zoomReached_ = false;
}

void LockedArea::ZoomTowardLock(float step) {
  // A step can jump past the lock zoom; the flag ends the zoom there instead of letting it swing
  // back and forth.
  if (zoomReached_) return;
  if (lockZoom_ > Camera::zoom) {
    Camera::Zoom(step);
    if (Camera::zoom > lockZoom_) zoomReached_ = true;
  } else if (lockZoom_ < Camera::zoom) {
    Camera::Zoom(-step);
    if (Camera::zoom < lockZoom_) zoomReached_ = true;
  }
}

float LockedArea::DistanceSquaredToCamera(vec2 point) {
  const float dx = Camera::position.x - point.x, dy = Camera::position.y - point.y;
  return dx * dx + dy * dy;
}

void LockedArea::Apply() {
  if (settled_) return;
  const float step = 0.3f * fixedDeltaTime;
  const float distance2 = DistanceSquaredToCamera(lockPosition_);
  // Squared units: 50 is a distance of about 7.
  if (distance2 > 50.0f) Camera::MoveTowards(lockPosition_, 40.0f);
  ZoomTowardLock(step);
  // A zoom still short of the lock zoom passes too: arriving while zooming in settles.
  if (distance2 < 50.0f && Camera::zoom - lockZoom_ < 0.05f) settled_ = true;
}
