#include "managers/risingwispsmanager.h"

std::string RisingWispsManager::Serialize() { return std::string(TypeName) + "\n"; }

bool RisingWispsManager::Deserialize(std::istream& stream) { return true; }

Component* RisingWispsManager::Clone() { return new RisingWispsManager(*this); }
