/*
 * Saves only the type name, while Clone also copies the merge state.
 */
#include "gamefiles/mask.h"

std::string Mask::Serialize() { return std::string(TypeName) + "\n"; }

bool Mask::Deserialize(std::istream& stream) { return true; }

Component* Mask::Clone() { return new Mask(*this); }
