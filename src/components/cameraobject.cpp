/*
 * Serialize yields just the type-name line, and Deserialize reads nothing and reports success.
 */
#include "components/cameraobject.h"

std::string CameraObject::Serialize() { return std::string(TypeName) + "\n"; }

bool CameraObject::Deserialize(std::istream& stream) { return true; }

Component* CameraObject::Clone() { return new CameraObject(*this); }
