#include "managers/fallingleavesmanager.h"

std::string FallingLeavesManager::Serialize() { return std::string(TypeName) + "\n"; }

bool FallingLeavesManager::Deserialize(std::istream& stream) { return true; }

Component* FallingLeavesManager::Clone() { return new FallingLeavesManager(*this); }
