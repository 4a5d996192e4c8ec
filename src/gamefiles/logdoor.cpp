/*
 * Saves the type name alone; loading reads nothing and reports success.
 */
#include "gamefiles/logdoor.h"

std::string LogDoor::Serialize() { return std::string(TypeName) + "\n"; }

bool LogDoor::Deserialize(std::istream& stream) { return true; }

Component* LogDoor::Clone() { return new LogDoor(*this); }
