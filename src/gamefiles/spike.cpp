/*
 * Serialises as its type name; loading succeeds without reading.
 */
#include "gamefiles/spike.h"

std::string Spike::Serialize() { return std::string(TypeName) + "\n"; }

bool Spike::Deserialize(std::istream& stream) { return true; }

Component* Spike::Clone() { return new Spike(*this); }
