/*
 * Saves only the type name; broken_ is not written to the text.
 */
#include "gamefiles/bossrock.h"

std::string BossRock::Serialize() { return std::string(TypeName) + "\n"; }

bool BossRock::Deserialize(std::istream& stream) { return true; }

Component* BossRock::Clone() { return new BossRock(*this); }
