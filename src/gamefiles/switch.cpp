/*
 * Saves just the type name, reads nothing back and clones by copy.
 */
#include "gamefiles/switch.h"

std::string Switch::Serialize() { return std::string(TypeName) + "\n"; }

bool Switch::Deserialize(std::istream& stream) { return true; }

Component* Switch::Clone() { return new Switch(*this); }
