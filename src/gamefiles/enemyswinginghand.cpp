/*
 * Holds nothing to save beyond its type line; loading succeeds without reading.
 */
#include "gamefiles/enemyswinginghand.h"

std::string EnemySwingingHand::Serialize() { return std::string(TypeName) + "\n"; }

bool EnemySwingingHand::Deserialize(std::istream& stream) { return true; }

Component* EnemySwingingHand::Clone() { return new EnemySwingingHand(*this); }
