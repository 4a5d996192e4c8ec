#include "components/partialcirclerenderer.h"

std::string PartialCircleRenderer::Serialize() { return std::string(TypeName) + "\n"; }

bool PartialCircleRenderer::Deserialize(std::istream& stream) { return true; }

Component* PartialCircleRenderer::Clone() { return new PartialCircleRenderer(*this); }
