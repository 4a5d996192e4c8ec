/*
 * Places the tilemap in the render layer order as a component, while the tiles themselves stay in
 * TilemapManager. Render draws them at the owner's turn, and DrawOccluderDepth writes their opaque
 * parts to the depth buffer. For the latter, constructors and destructor keep a list of live
 * renderers, which is searched for one that the layer walk would draw.
 */
#include "components/environment/tilemaprenderer.h"

#include "components/environment/tilemapdraw.h"
#include "components/environment/tilemapmanager.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/occlusion.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "system/timemarks.h"

#include <algorithm>
#include <vector>

namespace {

// Never destroyed: a renderer may outlive the statics of this file at shut-down.
std::vector<const TilemapRenderer*>& LiveRenderers() {
  static auto* renderers = new std::vector<const TilemapRenderer*>;
  return *renderers;
}

// Whether the layer walk reaches this renderer and draws it.
bool DrawnByWalk(const TilemapRenderer* renderer) {
  // The object must be active, use this very renderer and be listed in its layer. Without these
  // checks a hidden tilemap could still write depth and hide what lies behind it.
  const GameObject* object = renderer->owner;
  if (!renderer->enabled || !object || !object->isActive || object->renderer != renderer)
    return false;
  const RenderLayer* layer = RenderManager::FindLayer(object->layerID);
  return layer &&
         std::find(layer->objects.begin(), layer->objects.end(), object) != layer->objects.end();
}

}  // namespace

TilemapRenderer::TilemapRenderer() { LiveRenderers().push_back(this); }

// Clone copies through here, and a copy that did not register itself would be missed by
// DrawOccluderDepth.
TilemapRenderer::TilemapRenderer(const TilemapRenderer& source) : Renderer(source) {
  LiveRenderers().push_back(this);
}

TilemapRenderer::~TilemapRenderer() {
  std::vector<const TilemapRenderer*>& renderers = LiveRenderers();
  // The pointer must leave the list before the object is gone, as DrawOccluderDepth dereferences
  // every entry it visits.
  renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

bool TilemapRenderer::DrawOccluderDepth() {
  for (const TilemapRenderer* renderer : LiveRenderers()) {
    if (!DrawnByWalk(renderer)) continue;
    const RenderLayer* layer = RenderManager::FindLayer(renderer->owner->layerID);
    // The pointer difference gives the layer's index in RenderLayers. It is set first because
    // DrawOpaqueDepth writes at the layer chosen beforehand.
    Occlusion::WriteLayer(int(layer - RenderLayers.data()));
    // Stops at the first match, since every renderer would write the same single tilemap.
    return TilemapManager::DrawOpaqueDepth();
  }
  return false;
}

// The type name is all that is saved, so Deserialize has nothing to read and leaves the stream
// untouched.
std::string TilemapRenderer::Serialize() { return std::string(TypeName) + "\n"; }

bool TilemapRenderer::Deserialize(std::istream& stream) { return true; }

Component* TilemapRenderer::Clone() { return new TilemapRenderer(*this); }

void TilemapRenderer::Render() {
  Occlusion::OccluderDraws();  // the tiles cover what was hidden; they hide nothing after them
  TilemapManager::Draw();
  // The inspector page asks for the grid overlay each frame it is drawn.
  if (TilemapManager::inspectorShown) {
    // Cleared after use, so the overlay disappears once DrawInspector stops setting it.
    TilemapManager::inspectorShown = false;
    const vec2 cell = TilemapManager::colliderSize;
    GeometryRenderer::DrawGrid(vec4{0.0f, 0.0f, 0.0f, 1.0f}, TilemapManager::offset.x,
                               TilemapManager::offset.y, cell.x, cell.y,
                               TilemapManager::tilesX * cell.x, TilemapManager::tilesY * cell.y,
                               false, true);
  }
  AddTimeMark("Tilemap render");
}
