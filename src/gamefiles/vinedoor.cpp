/*
 * Saves the type name, loads nothing and clones by copy.
 */
#include "gamefiles/vinedoor.h"

std::string VineDoor::Serialize() { return std::string(TypeName) + "\n"; }

bool VineDoor::Deserialize(std::istream& stream) { return true; }

Component* VineDoor::Clone() { return new VineDoor(*this); }
