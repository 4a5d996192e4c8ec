/*
 * Persists no enemy settings; the type line is the whole record.
 */
#include "gamefiles/divingenemy.h"

std::string DivingEnemy::Serialize() { return std::string(TypeName) + "\n"; }

bool DivingEnemy::Deserialize(std::istream& stream) { return true; }

Component* DivingEnemy::Clone() { return new DivingEnemy(*this); }
