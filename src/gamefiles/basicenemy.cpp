/*
 * Saves only the type name, so externallyDriven_ is copied by Clone but not saved.
 */
#include "gamefiles/basicenemy.h"

std::string BasicEnemy::Serialize() { return std::string(TypeName) + "\n"; }

bool BasicEnemy::Deserialize(std::istream& stream) { return true; }

Component* BasicEnemy::Clone() { return new BasicEnemy(*this); }
