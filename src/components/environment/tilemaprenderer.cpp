#include "components/environment/tilemaprenderer.h"

#include "components/environment/tilemapdraw.h"
#include "components/environment/tilemapmanager.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "system/timemarks.h"

std::string TilemapRenderer::Serialize() { return std::string(TypeName) + "\n"; }

bool TilemapRenderer::Deserialize(std::istream& stream) { return true; }

Component* TilemapRenderer::Clone() { return new TilemapRenderer(*this); }

void TilemapRenderer::Render() {
  TilemapManager::Draw();
  // The inspector page asks for the grid overlay each frame it is drawn.
  if (TilemapManager::inspectorShown) {
    TilemapManager::inspectorShown = false;
    const vec2 cell = TilemapManager::colliderSize;
    GeometryRenderer::DrawGrid(vec4{0.0f, 0.0f, 0.0f, 1.0f}, TilemapManager::offset.x,
                               TilemapManager::offset.y, cell.x, cell.y,
                               TilemapManager::tilesX * cell.x, TilemapManager::tilesY * cell.y,
                               false, true);
  }
  AddTimeMark("Tilemap render");
}
