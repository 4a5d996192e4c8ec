/*
 * Saves the component as its type name alone; reading consumes nothing and succeeds.
 */
#include "gamefiles/ailineofsight.h"

std::string AILineOfSight::Serialize() { return std::string(TypeName) + "\n"; }

bool AILineOfSight::Deserialize(std::istream& stream) { return true; }

Component* AILineOfSight::Clone() { return new AILineOfSight(*this); }
