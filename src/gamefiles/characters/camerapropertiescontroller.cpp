/*
 * Stores its own six follow settings and, on contact, copies them over the shared ones that the
 * level's camera control uses.
 */
#include "gamefiles/characters/camerapropertiescontroller.h"

#include "objects/fieldvisitor.h"
#include "objects/serialization.h"

std::string CameraPropertiesController::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CameraPropertiesController::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void CameraPropertiesController::Fields(FieldVisitor& v) {
  FollowSettingFields(v, settings.zoomBoundaryThreshold, settings.boundaryThreshold, settings.maxZoom,
                      settings.originalMinZoom, settings.minZoom, settings.zoomRate);
}

Component* CameraPropertiesController::Clone() { return new CameraPropertiesController(*this); }

void CameraPropertiesController::OnCollide(CollisionInfo& info) {
  // The collision details are not consulted. The new values stay in force after the contact ends,
  // as nothing here puts the earlier ones back.
  cameraFollowSettings = Settings();
}
