/*
 * Writes a single type name line, ignores the stream on loading and clones by copy construction.
 */
#include "gamefiles/characterattackregion.h"

std::string CharacterAttackRegion::Serialize() { return std::string(TypeName) + "\n"; }

bool CharacterAttackRegion::Deserialize(std::istream& stream) { return true; }

Component* CharacterAttackRegion::Clone() { return new CharacterAttackRegion(*this); }
