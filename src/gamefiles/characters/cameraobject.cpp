/*
 * Saves and loads the six follow settings through one shared field list. At init it points the
 * camera at its object, then publishes its settings as the shared ones.
 */
#include "gamefiles/characters/cameraobject.h"

#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/serialization.h"
#include "objects/transform.h"

std::string CameraObject::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CameraObject::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void CameraObject::Fields(FieldVisitor& v) {
  FollowSettingFields(v, settings.zoomBoundaryThreshold, settings.boundaryThreshold, settings.maxZoom,
                      settings.originalMinZoom, settings.minZoom, settings.zoomRate);
}

Component* CameraObject::Clone() { return new CameraObject(*this); }

void CameraObject::OnInit() {
  // The camera position is the negated world position: an object at (5, 2) gives (-5, -2). Without
  // a transform only the settings are applied.
  if (transform)
    Camera::SetPosition(-transform->globalPosition.x, -transform->globalPosition.y,
                        Camera::position.z);
  cameraFollowSettings = Settings();
}
