#include "ui/levelfadetransitor.h"

std::string LevelFadeTransitor::Serialize() { return std::string(TypeName) + "\n"; }

bool LevelFadeTransitor::Deserialize(std::istream& stream) { return true; }

Component* LevelFadeTransitor::Clone() { return new LevelFadeTransitor(*this); }
