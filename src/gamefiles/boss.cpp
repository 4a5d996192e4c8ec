/*
 * Saves only the type name; tileContacts_ is left out.
 */
#include "gamefiles/boss.h"

std::string Boss::Serialize() { return std::string(TypeName) + "\n"; }

bool Boss::Deserialize(std::istream& stream) { return true; }

Component* Boss::Clone() { return new Boss(*this); }
