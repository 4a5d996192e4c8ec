#include "physics/physicsservices.h"

// The render layers and the debug geometry renderer are wired in here once they exist.
namespace PhysicsServices {

void AddToLayer(GameObject* object, int layerId) {}
void RemoveFromLayer(GameObject* object, int layerId) {}

void DrawRect(vec4 colour, vec2 a, vec2 b, vec2 c, vec2 d) {}
void DrawLine(vec4 colour, vec2 from, vec2 to) {}
void DrawClosedPolygon(vec4 colour, const std::vector<vec2>& points) {}
void DrawCircle(vec4 colour, vec2 centre, float radius, int sides) {}

}  // namespace PhysicsServices
