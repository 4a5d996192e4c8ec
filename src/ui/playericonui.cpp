#include "ui/playericonui.h"

std::string PlayerIconUI::Serialize() { return std::string(TypeName) + "\n"; }

bool PlayerIconUI::Deserialize(std::istream& stream) { return true; }

Component* PlayerIconUI::Clone() { return new PlayerIconUI(*this); }
