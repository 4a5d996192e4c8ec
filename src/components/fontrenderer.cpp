#include "components/fontrenderer.h"

std::string FontRenderer::Serialize() { return std::string(TypeName) + "\n"; }

bool FontRenderer::Deserialize(std::istream& stream) { return true; }

Component* FontRenderer::Clone() { return new FontRenderer(*this); }
