#include "ui/customcursor.h"

std::string CustomCursor::Serialize() { return std::string(TypeName) + "\n"; }

bool CustomCursor::Deserialize(std::istream& stream) { return true; }

Component* CustomCursor::Clone() { return new CustomCursor(*this); }
