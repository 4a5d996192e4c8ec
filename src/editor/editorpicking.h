#pragma once
#include <vector>

#include "system/mathutils.h"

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

// A left drag in the scene view away from the gizmo, in client pixels; it selects once let go.
struct BoxSelection {
  bool armed = false;     // pressed on empty space, button still held
  bool dragging = false;  // moved far enough to be a box, not a click
  vec2 start{0.0f, 0.0f};
  vec2 end{0.0f, 0.0f};
};
extern BoxSelection EditorBoxSelection;

// Inside when the point is on the inner side of every edge of the (counter-clockwise) vertices;
// no vertices contain every point.
bool PointInPolygon(const std::vector<vec2>& vertices, vec2 point);
bool EditorColliderContains(EditorCollider* collider, vec2 point);
// The last pickable object (walking from the back) whose editor collider holds the point.
GameObject* FindPickedObject(const std::vector<GameObject*>& pickable, vec2 point);
// True when the two convex polygons share a point (edges touching count); an empty one meets nothing.
bool ConvexPolygonsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b);
// The active pickable objects of the open scene whose editor collider the world polygon touches without
// holding all of it, in hierarchy order.
std::vector<GameObject*> FindBoxedObjects(const std::vector<GameObject*>& pickable, const std::vector<vec2>& box);
// Selects the boxed objects (added to the selection when adding); the first becomes primary
// unless adding to a selection that has one. No history entry: a selection is no edit.
void SelectBoxed(const std::vector<GameObject*>& boxed, bool adding);
// The box being dragged, drawn over the scene view in the ImGui frame.
void DrawBoxSelection();
// The pick area from the layout and the client size.
void ComputeEditorPickArea(int clientWidth, int clientHeight);
void PickObjectAtCursor();
// The renderer's editor hook: an editor collider for picking.
void AddEditorPickingCollider(GameObject* object);
