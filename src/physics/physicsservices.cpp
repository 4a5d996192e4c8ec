/*
 * Forwards layer changes to RenderManager and debug shapes to GeometryRenderer, so that callers
 * need neither renderer header.
 */
#include "physics/physicsservices.h"

#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/renderlayer.h"

namespace PhysicsServices {

void AddToLayer(GameObject* object, int layerId) {
  RenderManager::AddObjectToLayer(object, layerId);
}

void RemoveFromLayer(GameObject* object, int layerId) {
  RenderManager::RemoveObjectFromLayer(object, layerId);
}

void DrawRect(vec4 colour, vec2 a, vec2 b, vec2 c, vec2 d) {
  GeometryRenderer::AddRect(colour, a, b, c, d);
}

void DrawLine(vec4 colour, vec2 from, vec2 to) { GeometryRenderer::AddLine(1, colour, from, to); }

void DrawClosedPolygon(vec4 colour, const std::vector<vec2>& points) {
  GeometryRenderer::AddPolygon(2, colour, points);
}

// The renderer takes the side count before the radius and the colour last, so the arguments are
// reordered here; both are numbers, and a swap would still compile.
void DrawCircle(vec4 colour, vec2 centre, float radius, int sides) {
  GeometryRenderer::AddCircle(centre, sides, radius, colour);
}

}  // namespace PhysicsServices
