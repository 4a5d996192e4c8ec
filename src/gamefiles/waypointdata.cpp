/*
 * A clone keeps action_, but the saved text leaves it out and loading does not set it.
 */
#include "gamefiles/waypointdata.h"

std::string WaypointData::Serialize() { return std::string(TypeName) + "\n"; }

bool WaypointData::Deserialize(std::istream& stream) { return true; }

Component* WaypointData::Clone() { return new WaypointData(*this); }
