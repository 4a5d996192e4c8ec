#include "ui/chargeui.h"

std::string ChargeUI::Serialize() { return std::string(TypeName) + "\n"; }

bool ChargeUI::Deserialize(std::istream& stream) { return true; }

Component* ChargeUI::Clone() { return new ChargeUI(*this); }
