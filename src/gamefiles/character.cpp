/*
 * Saves the type name alone; facing and component pointers are left out.
 */
#include "gamefiles/character.h"

std::string Character::Serialize() { return std::string(TypeName) + "\n"; }

bool Character::Deserialize(std::istream& stream) { return true; }

Component* Character::Clone() { return new Character(*this); }
