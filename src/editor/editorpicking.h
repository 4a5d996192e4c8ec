#pragma once
#include <vector>

#include "graphics/mathutils.h"

class EditorCollider;
class GameObject;

// The scene view's rectangle in client pixels: presses and releases outside it pick nothing.
struct PickArea {
  vec2 min{-0.5f, -0.5f};
  vec2 max{0.5f, 0.5f};
  bool Contains(vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

extern PickArea EditorPickArea;
extern GameObject* pickPressedObject;

// Inside when the point is on the inner side of every edge of the (counter-clockwise) vertices;
// no vertices contain every point.
bool PointInPolygon(const std::vector<vec2>& vertices, vec2 point);
bool EditorColliderContains(EditorCollider* collider, vec2 point);
// The last pickable object (walking from the back) whose editor collider holds the point.
GameObject* FindPickedObject(const std::vector<GameObject*>& pickable, vec2 point);
// The pick area from the layout and the client size.
void ComputeEditorPickArea(int clientWidth, int clientHeight);
void PickObjectAtCursor();
// The renderer's editor hook: an editor collider for picking.
void AddEditorPickingCollider(GameObject* object);
