#pragma once
// What the colliders and bodies need of the renderer: their render-layer entries and the debug
// outlines. Kept in one place so the physics code stays free of GL.
#include "system/mathutils.h"

#include <vector>

class GameObject;

namespace PhysicsServices {

void AddToLayer(GameObject* object, int layerId);
void RemoveFromLayer(GameObject* object, int layerId);

void DrawRect(vec4 colour, vec2 a, vec2 b, vec2 c, vec2 d);
void DrawLine(vec4 colour, vec2 from, vec2 to);
void DrawClosedPolygon(vec4 colour, const std::vector<vec2>& points);
// One record of the debug circle pool; nothing is drawn when the pool is full.
void DrawCircle(vec4 colour, vec2 centre, float radius, int sides);

}  // namespace PhysicsServices
