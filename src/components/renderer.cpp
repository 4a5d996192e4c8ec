#include "components/renderer.h"

std::string Renderer::Serialize() { return std::string(TypeName) + "\n"; }

bool Renderer::Deserialize(std::istream& stream) { return true; }

Component* Renderer::Clone() { return new Renderer(*this); }
