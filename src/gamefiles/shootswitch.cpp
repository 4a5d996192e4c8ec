/*
 * Saves its type name alone and takes nothing from the stream.
 */
#include "gamefiles/shootswitch.h"

std::string ShootSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool ShootSwitch::Deserialize(std::istream& stream) { return true; }

Component* ShootSwitch::Clone() { return new ShootSwitch(*this); }
