/*
 * Saves the type name only; loading always succeeds, reading nothing.
 */
#include "gamefiles/npc.h"

std::string NPC::Serialize() { return std::string(TypeName) + "\n"; }

bool NPC::Deserialize(std::istream& stream) { return true; }

Component* NPC::Clone() { return new NPC(*this); }
