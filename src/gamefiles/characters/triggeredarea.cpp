/*
 * Shows a locked camera view for a limited time. Activate fills the timer and puts the area in the
 * shared triggeredCameraArea; Apply then counts down one fixed step per call, and moves and zooms
 * the camera toward the lock until it has settled.
 */
#include "gamefiles/characters/triggeredarea.h"

#include "gamefiles/characters/camerafollow.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string TriggeredArea::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + WriteBaseBlock(); }

bool TriggeredArea::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  ReadBaseBlock(stream);
  TakeLockFromTransform();
  return true;
}

void TriggeredArea::Fields(FieldVisitor& v) { v.Field("Duration", duration); }

Component* TriggeredArea::Clone() { return new TriggeredArea(*this); }

void TriggeredArea::DrawInspector() { Component::DrawInspector(); }  // switches show it: no trigger flags

void TriggeredArea::Activate() {
  timeLeft_ = duration;
  triggeredCameraArea = this;
}

void TriggeredArea::Apply() {
  // The step that runs the time out still applies the area.
  timeLeft_ -= fixedDeltaTime;
  // Cleared only while it still names this area, so another area that has taken over since keeps
  // its place.
  if (timeLeft_ < 0.0f && triggeredCameraArea == this) triggeredCameraArea = nullptr;
  if (settled_) return;
  const float step = 0.3f * fixedDeltaTime;
  const float distance2 = DistanceSquaredToCamera(lockPosition_);
  Camera::MoveTowards(lockPosition_, 40.0f);
  ZoomTowardLock(step);
  if (distance2 < 50.0f) settled_ = true;
}
