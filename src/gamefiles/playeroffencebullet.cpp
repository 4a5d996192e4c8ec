/*
 * The saved form is the type name alone; Deserialize leaves the stream untouched and succeeds.
 */
#include "gamefiles/playeroffencebullet.h"

std::string PlayerOffenceBullet::Serialize() { return std::string(TypeName) + "\n"; }

bool PlayerOffenceBullet::Deserialize(std::istream& stream) { return true; }

Component* PlayerOffenceBullet::Clone() { return new PlayerOffenceBullet(*this); }
