#include "ui/levellocker.h"

std::string LevelLocker::Serialize() { return std::string(TypeName) + "\n"; }

bool LevelLocker::Deserialize(std::istream& stream) { return true; }

Component* LevelLocker::Clone() { return new LevelLocker(*this); }
