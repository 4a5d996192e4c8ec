/*
 * Saves the type name as its one line; loading changes nothing and succeeds.
 */
#include "gamefiles/weightswitch.h"

std::string WeightSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool WeightSwitch::Deserialize(std::istream& stream) { return true; }

Component* WeightSwitch::Clone() { return new WeightSwitch(*this); }
