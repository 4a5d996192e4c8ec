/*
 * Writes one type-name line and expects no field lines when loading.
 */
#include "gamefiles/obstacle.h"

std::string Obstacle::Serialize() { return std::string(TypeName) + "\n"; }

bool Obstacle::Deserialize(std::istream& stream) { return true; }

Component* Obstacle::Clone() { return new Obstacle(*this); }
