/*
 * Saves nothing but the type name, so a loaded object keeps the values it was constructed with.
 */
#include "gamefiles/platformbloomingcontroller.h"

std::string PlatformBloomingController::Serialize() { return std::string(TypeName) + "\n"; }

bool PlatformBloomingController::Deserialize(std::istream& stream) { return true; }

Component* PlatformBloomingController::Clone() { return new PlatformBloomingController(*this); }
