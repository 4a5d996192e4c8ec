/*
 * Writes no turret settings, and Deserialize returns true with the stream unread.
 */
#include "gamefiles/flowerturret.h"

std::string FlowerTurret::Serialize() { return std::string(TypeName) + "\n"; }

bool FlowerTurret::Deserialize(std::istream& stream) { return true; }

Component* FlowerTurret::Clone() { return new FlowerTurret(*this); }
