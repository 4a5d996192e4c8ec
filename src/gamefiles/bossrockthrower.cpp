/*
 * Writes the type name as the whole record and takes nothing from the stream.
 */
#include "gamefiles/bossrockthrower.h"

std::string BossRockThrower::Serialize() { return std::string(TypeName) + "\n"; }

bool BossRockThrower::Deserialize(std::istream& stream) { return true; }

Component* BossRockThrower::Clone() { return new BossRockThrower(*this); }
