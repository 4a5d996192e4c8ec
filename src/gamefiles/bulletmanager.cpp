/*
 * Text form and cloning for the manager; only its type name is written.
 */
#include "gamefiles/bulletmanager.h"

std::string BulletManager::Serialize() { return std::string(TypeName) + "\n"; }

bool BulletManager::Deserialize(std::istream& stream) { return true; }

Component* BulletManager::Clone() { return new BulletManager(*this); }
