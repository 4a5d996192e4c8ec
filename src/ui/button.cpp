#include "ui/button.h"

std::string Button::Serialize() { return std::string(TypeName) + "\n"; }

bool Button::Deserialize(std::istream& stream) { return true; }

Component* Button::Clone() { return new Button(*this); }
