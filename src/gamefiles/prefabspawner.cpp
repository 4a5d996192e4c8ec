/*
 * Serialises to its type name alone; Clone copy-constructs a new heap object.
 */
#include "gamefiles/prefabspawner.h"

std::string PrefabSpawner::Serialize() { return std::string(TypeName) + "\n"; }

bool PrefabSpawner::Deserialize(std::istream& stream) { return true; }

Component* PrefabSpawner::Clone() { return new PrefabSpawner(*this); }
