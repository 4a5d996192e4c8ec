#include "ui/contentfitter.h"

std::string ContentFitter::Serialize() { return std::string(TypeName) + "\n"; }

bool ContentFitter::Deserialize(std::istream& stream) { return true; }

Component* ContentFitter::Clone() { return new ContentFitter(*this); }
