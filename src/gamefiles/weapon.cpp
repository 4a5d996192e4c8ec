/*
 * Saves a bare type name and loads without reading.
 */
#include "gamefiles/weapon.h"

std::string Weapon::Serialize() { return std::string(TypeName) + "\n"; }

bool Weapon::Deserialize(std::istream& stream) { return true; }

Component* Weapon::Clone() { return new Weapon(*this); }
