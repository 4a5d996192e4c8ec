#include "components/environment/tilemaprenderer.h"

std::string TilemapRenderer::Serialize() { return std::string(TypeName) + "\n"; }

bool TilemapRenderer::Deserialize(std::istream& stream) { return true; }

Component* TilemapRenderer::Clone() { return new TilemapRenderer(*this); }
