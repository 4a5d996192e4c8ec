#include "ui/maskiconui.h"

std::string MaskIconUI::Serialize() { return std::string(TypeName) + "\n"; }

bool MaskIconUI::Deserialize(std::istream& stream) { return true; }

Component* MaskIconUI::Clone() { return new MaskIconUI(*this); }
