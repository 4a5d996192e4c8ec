#include "ui/fade.h"

std::string Fade::Serialize() { return std::string(TypeName) + "\n"; }

bool Fade::Deserialize(std::istream& stream) { return true; }

Component* Fade::Clone() { return new Fade(*this); }
