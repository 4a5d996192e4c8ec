/*
 * Writes its type name, reads nothing back, clones by copy.
 */
#include "gamefiles/poison.h"

std::string Poison::Serialize() { return std::string(TypeName) + "\n"; }

bool Poison::Deserialize(std::istream& stream) { return true; }

Component* Poison::Clone() { return new Poison(*this); }
