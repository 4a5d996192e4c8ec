/*
 * Records the bullet's type and no other data; Clone allocates a new copy.
 */
#include "gamefiles/flowerturretbullet.h"

std::string FlowerTurretBullet::Serialize() { return std::string(TypeName) + "\n"; }

bool FlowerTurretBullet::Deserialize(std::istream& stream) { return true; }

Component* FlowerTurretBullet::Clone() { return new FlowerTurretBullet(*this); }
