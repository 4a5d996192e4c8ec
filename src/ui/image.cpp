#include "ui/image.h"

std::string Image::Serialize() { return std::string(TypeName) + "\n"; }

bool Image::Deserialize(std::istream& stream) { return true; }

Component* Image::Clone() { return new Image(*this); }
