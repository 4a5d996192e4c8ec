#include "ui/bosshpui.h"

std::string BossHPUI::Serialize() { return std::string(TypeName) + "\n"; }

bool BossHPUI::Deserialize(std::istream& stream) { return true; }

Component* BossHPUI::Clone() { return new BossHPUI(*this); }
