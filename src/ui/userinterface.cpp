#include "ui/userinterface.h"

std::string UserInterface::Serialize() { return std::string(TypeName) + "\n"; }

bool UserInterface::Deserialize(std::istream& stream) { return true; }

Component* UserInterface::Clone() { return new UserInterface(*this); }
