#include "ui/flashingcontrols.h"

std::string FlashingControls::Serialize() { return std::string(TypeName) + "\n"; }

bool FlashingControls::Deserialize(std::istream& stream) { return true; }

Component* FlashingControls::Clone() { return new FlashingControls(*this); }
