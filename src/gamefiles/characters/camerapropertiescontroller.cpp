#include "gamefiles/characters/camerapropertiescontroller.h"

#include "objects/serialization.h"

std::string CameraPropertiesController::Serialize() {
  return std::string(TypeName) + "\n" +
         WriteFields(zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom,
                     zoomRate);
}

bool CameraPropertiesController::Deserialize(std::istream& stream) {
  return ReadFields(stream, zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom,
                    minZoom, zoomRate);
}

Component* CameraPropertiesController::Clone() { return new CameraPropertiesController(*this); }

CameraFollowSettings CameraPropertiesController::Settings() const {
  return {zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom, minZoom, zoomRate};
}

void CameraPropertiesController::OnCollide(CollisionInfo& info) {
  cameraFollowSettings = Settings();
}

void CameraPropertiesController::DrawInspector() {
  if (DrawFollowSettingFields(zoomBoundaryThreshold, boundaryThreshold, maxZoom, originalMinZoom,
                              minZoom, zoomRate))
    OnInspectorChanged();
}
