#include "gamefiles/characters/cameraobject.h"

#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/serialization.h"
#include "objects/transform.h"

std::string CameraObject::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CameraObject::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void CameraObject::Fields(FieldVisitor& v) {
  FollowSettingFields(v, zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom, zoomRate);
}

Component* CameraObject::Clone() { return new CameraObject(*this); }

CameraFollowSettings CameraObject::Settings() const {
  return {zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom, zoomRate};
}

void CameraObject::OnInit() {
  if (transform)
    Camera::SetPosition(-transform->globalPosition.x, -transform->globalPosition.y,
                        Camera::position.z);
  cameraFollowSettings = Settings();
}
