/*
 * Saves just the type name line; loading reads nothing from the stream and succeeds.
 */
#include "gamefiles/playercollideswitch.h"

std::string PlayerCollideSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool PlayerCollideSwitch::Deserialize(std::istream& stream) { return true; }

Component* PlayerCollideSwitch::Clone() { return new PlayerCollideSwitch(*this); }
