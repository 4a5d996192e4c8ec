#include "ui/text.h"

std::string Text::Serialize() { return std::string(TypeName) + "\n"; }

bool Text::Deserialize(std::istream& stream) { return true; }

Component* Text::Clone() { return new Text(*this); }
