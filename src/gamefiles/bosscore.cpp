/*
 * Serializes to its type name only; loading leaves the stream untouched.
 */
#include "gamefiles/bosscore.h"

std::string BossCore::Serialize() { return std::string(TypeName) + "\n"; }

bool BossCore::Deserialize(std::istream& stream) { return true; }

Component* BossCore::Clone() { return new BossCore(*this); }
