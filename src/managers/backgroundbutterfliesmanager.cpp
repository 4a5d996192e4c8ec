#include "managers/backgroundbutterfliesmanager.h"

std::string BackgroundButterfliesManager::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundButterfliesManager::Deserialize(std::istream& stream) { return true; }

Component* BackgroundButterfliesManager::Clone() { return new BackgroundButterfliesManager(*this); }
