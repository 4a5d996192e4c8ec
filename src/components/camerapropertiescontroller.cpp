/*
 * Saves the type name alone; reading leaves the stream untouched and succeeds, and cloning uses
 * the copy constructor.
 */
#include "components/camerapropertiescontroller.h"

std::string CameraPropertiesController::Serialize() { return std::string(TypeName) + "\n"; }

bool CameraPropertiesController::Deserialize(std::istream& stream) { return true; }

Component* CameraPropertiesController::Clone() { return new CameraPropertiesController(*this); }
