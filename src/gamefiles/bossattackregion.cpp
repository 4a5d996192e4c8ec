/*
 * Saves the component as its type name alone, and loading consumes nothing from the stream.
 */
#include "gamefiles/bossattackregion.h"

std::string BossAttackRegion::Serialize() { return std::string(TypeName) + "\n"; }

bool BossAttackRegion::Deserialize(std::istream& stream) { return true; }

Component* BossAttackRegion::Clone() { return new BossAttackRegion(*this); }
