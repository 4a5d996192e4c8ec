#include "ui/fadingbutton.h"

std::string FadingButton::Serialize() { return std::string(TypeName) + "\n"; }

bool FadingButton::Deserialize(std::istream& stream) { return true; }

Component* FadingButton::Clone() { return new FadingButton(*this); }
