/*
 * Saves one line, the type name, and loads without consuming any input.
 */
#include "gamefiles/poisonswitch.h"

std::string PoisonSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool PoisonSwitch::Deserialize(std::istream& stream) { return true; }

Component* PoisonSwitch::Clone() { return new PoisonSwitch(*this); }
