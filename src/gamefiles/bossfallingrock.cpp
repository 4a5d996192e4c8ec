#include "gamefiles/bossfallingrock.h"

std::string BossFallingRock::Serialize() { return std::string(TypeName) + "\n"; }

bool BossFallingRock::Deserialize(std::istream& stream) { return true; }

Component* BossFallingRock::Clone() { return new BossFallingRock(*this); }
