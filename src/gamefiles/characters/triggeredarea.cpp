#include "gamefiles/characters/triggeredarea.h"

#include "gamefiles/characters/camerafollow.h"
#include "graphics/camera.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string TriggeredArea::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(duration) + WriteBaseBlock();
}

bool TriggeredArea::Deserialize(std::istream& stream) {
  ReadFields(stream, duration);
  ReadBaseBlock(stream);
  TakeLockFromTransform();
  return true;
}

Component* TriggeredArea::Clone() { return new TriggeredArea(*this); }

void TriggeredArea::DrawInspector() {
  if (InspectFloat("Duration", duration)) OnInspectorChanged();
}

void TriggeredArea::Activate() {
  timeLeft_ = duration;
  triggeredCameraArea = this;
}

void TriggeredArea::Apply() {
  // The step that runs the time out still applies the area.
  timeLeft_ -= fixedDeltaTime;
  if (timeLeft_ < 0.0f && triggeredCameraArea == this) triggeredCameraArea = nullptr;
  if (settled_) return;
  const float step = 0.3f * fixedDeltaTime;
  const float distance2 = DistanceSquaredToCamera(lockPosition_);
  Camera::MoveTowards(lockPosition_, 40.0f);
  ZoomTowardLock(step);
  if (distance2 < 50.0f) settled_ = true;
}
