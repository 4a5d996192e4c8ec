/*
 * Persists as a bare type name line; Clone returns a heap copy.
 */
#include "gamefiles/poisoncloud.h"

std::string PoisonCloud::Serialize() { return std::string(TypeName) + "\n"; }

bool PoisonCloud::Deserialize(std::istream& stream) { return true; }

Component* PoisonCloud::Clone() { return new PoisonCloud(*this); }
