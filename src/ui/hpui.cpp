#include "ui/hpui.h"

std::string HpUI::Serialize() { return std::string(TypeName) + "\n"; }

bool HpUI::Deserialize(std::istream& stream) { return true; }

Component* HpUI::Clone() { return new HpUI(*this); }
