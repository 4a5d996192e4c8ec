#include "gamefiles/characters/camerapropertiescontroller.h"

#include "objects/fieldvisitor.h"
#include "objects/serialization.h"

std::string CameraPropertiesController::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CameraPropertiesController::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void CameraPropertiesController::Fields(FieldVisitor& v) {
  FollowSettingFields(v, zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom, zoomRate);
}

Component* CameraPropertiesController::Clone() { return new CameraPropertiesController(*this); }

CameraFollowSettings CameraPropertiesController::Settings() const {
  return {zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom, zoomRate};
}

void CameraPropertiesController::OnCollide(CollisionInfo& info) {
  cameraFollowSettings = Settings();
}
