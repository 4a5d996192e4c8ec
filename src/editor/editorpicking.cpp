/*
 * Turns mouse input over the scene view into a selection, either by a click on one object or by a
 * dragged box. A press remembers the object under the cursor and arms the box; moving far enough
 * makes it a box, and letting go selects what the box touches or the object that was pressed. The
 * press, the box and the pick area are kept in globals between calls, so PickObjectAtCursor has to
 * run repeatedly while the button is down. Hits are tested in world space against the objects'
 * editor colliders.
 */
#include "editor/editorpicking.h"

#include <imgui.h>

#include <cmath>
#include <unordered_set>

#include "components/renderer.h"
#include "components/editorcollider.h"
#include "editor/editorgizmo.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "editor/editorwindow.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/keyboard.h"
#include "system/input.h"

PickArea EditorPickArea;
// Set on press, and cleared once the press becomes a box or its click has selected the object.
GameObject* pickPressedObject = nullptr;
BoxSelection EditorBoxSelection;

// For convex polygons with one winding: counter-clockwise when y points up. In the square (0,0),
// (1,0), (1,1), (0,1), the point (0.5,-1) gives 1 for the first edge and is outside. A point on an
// edge gives 0 and counts as inside.
bool PointInPolygon(const std::vector<vec2>& c, vec2 p) {
  const size_t n = c.size();
  for (size_t j = 0; j < n; ++j) {
    const vec2& a = c[j];
    const vec2& b = c[(j + 1) % n];
    if ((b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y) > 0.0f) return false;
  }
  return true;
}

bool EditorColliderContains(EditorCollider* collider, vec2 point) {
  return collider && PointInPolygon(collider->worldVertices, point);
}

// Searched from the end, so where colliders overlap the object later in the list wins.
GameObject* FindPickedObject(const std::vector<GameObject*>& pickable, vec2 point) {
  for (size_t i = pickable.size(); i-- > 0;) {
    GameObject* object = pickable[i];
    // Deleted (parked) and cut objects keep their colliders but are not there to be picked.
    if (object && InOpenScene(object) && EditorColliderContains(object->GetEditorComponent<EditorCollider>(), point))
      return object;
  }
  return nullptr;
}

namespace {

// The polygon's extent along the axis.
void Project(const std::vector<vec2>& polygon, vec2 axis, float& low, float& high) {
  low = high = polygon[0].x * axis.x + polygon[0].y * axis.y;
  for (const vec2& point : polygon) {
    const float along = point.x * axis.x + point.y * axis.y;
    low = std::fmin(low, along);
    high = std::fmax(high, along);
  }
}

// True when some edge normal of the first polygon parts the two.
bool SeparatedByAnEdgeOf(const std::vector<vec2>& edges, const std::vector<vec2>& other) {
  for (size_t i = 0; i < edges.size(); ++i) {
    const vec2& a = edges[i];
    const vec2& b = edges[(i + 1) % edges.size()];
    // The edge turned by a quarter: from (0,0) to (4,0) it gives (0,4). Two equal corners give a
    // zero axis, which cannot part anything and is skipped.
    const vec2 axis{a.y - b.y, b.x - a.x};
    if (axis.x == 0.0f && axis.y == 0.0f) continue;
    float lowA, highA, lowB, highB;
    Project(edges, axis, lowA, highA);
    Project(other, axis, lowB, highB);
    // Strict comparisons, so polygons that merely touch count as overlapping.
    if (highA < lowB || highB < lowA) return true;
  }
  return false;
}

// Testing the corners is enough because the outer polygon is convex. PointInPolygon accepts any
// point for an empty polygon, hence the check at the end.
bool EnclosesPolygon(const std::vector<vec2>& outer, const std::vector<vec2>& inner) {
  for (const vec2& point : inner)
    if (!PointInPolygon(outer, point)) return false;
  return !outer.empty();
}

void CollectInTreeOrder(GameObject* object, const std::unordered_set<GameObject*>& hits,
                        std::vector<GameObject*>& ordered) {
  if (hits.count(object)) ordered.push_back(object);
  for (Transform* child : object->transform.children)
    if (child && child->owner) CollectInTreeOrder(child->owner, hits, ordered);
}

}  // namespace

// Two convex polygons are apart exactly when an edge normal of one of them separates them, so the
// edges of both have to be tried.
bool ConvexPolygonsOverlap(const std::vector<vec2>& a, const std::vector<vec2>& b) {
  if (a.empty() || b.empty()) return false;
  return !SeparatedByAnEdgeOf(a, b) && !SeparatedByAnEdgeOf(b, a);
}

std::vector<GameObject*> FindBoxedObjects(const std::vector<GameObject*>& pickable, const std::vector<vec2>& box) {
  std::unordered_set<GameObject*> hits;
  for (GameObject* object : pickable) {
    // Hidden objects (closed pages and panels) are not in the picture the box is drawn on.
    if (!object || !object->isActive || !InOpenScene(object) || !object->transform.parent) continue;
    EditorCollider* collider = object->GetEditorComponent<EditorCollider>();
    if (!collider || !ConvexPolygonsOverlap(collider->worldVertices, box)) continue;
    // A box drawn wholly inside an object (a backdrop, a fade) is about what lies on it.
    if (EnclosesPolygon(collider->worldVertices, box)) continue;
    hits.insert(object);
  }
  // The hits are put in hierarchy order, parents before children, whatever the order of the
  // pickable list.
  std::vector<GameObject*> ordered;
  if (!hits.empty() && currentScene && currentScene->root) CollectInTreeOrder(currentScene->root, hits, ordered);
  return ordered;
}

void SelectBoxed(const std::vector<GameObject*>& boxed, bool adding) {
  if (!adding) EditorSelection::Clear();
  for (GameObject* object : boxed) {
    // The flag keeps an object already selected from being listed twice when a box adds to the
    // selection.
    if (object->isSelected) continue;
    object->isSelected = true;
    EditorSelection::objects.push_back(object);
  }
  if (!EditorSelection::primary && !EditorSelection::objects.empty())
    EditorSelection::primary = EditorSelection::objects.front();
  GameObject* primary = EditorSelection::primary;
  SetInspectorTarget(primary ? new InspectorObject::Model<GameObject>(primary) : nullptr);
  RecordSelectionTransform(primary);
}

void DrawBoxSelection() {
  if (!EditorBoxSelection.dragging || !ImGui::GetCurrentContext()) return;
  const vec2 a = EditorBoxSelection.start, b = EditorBoxSelection.end;
  const ImVec2 min{std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
  const ImVec2 max{std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddRectFilled(min, max, IM_COL32(60, 120, 215, 45));
  list->AddRect(min, max, IM_COL32(60, 120, 215, 220));
}

// Offsets and sizes are fractions of the client area: at width 1000, an offset of 0.2 and a size
// of 0.6 give 200 to 800. The menu offset is in pixels and moves only the top edge, so the menu
// takes its height from the area.
void ComputeEditorPickArea(int clientWidth, int clientHeight) {
  const float w = static_cast<float>(clientWidth);
  const float h = static_cast<float>(clientHeight);
  EditorPickArea.min = {w * EditorLayout.sceneOffset[0], h * EditorLayout.sceneOffset[1] + EditorLayout.menuOffset};
  EditorPickArea.max = {w * (EditorLayout.sceneOffset[0] + EditorLayout.sceneSize[0]),
                        h * (EditorLayout.sceneOffset[1] + EditorLayout.sceneSize[1])};
}

namespace {

bool CursorInPickArea() {
  return EditorPickArea.Contains({static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)});
}

vec2 Cursor() { return {static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)}; }

GameObject* ObjectUnderCursor() {
  vec2 cursor = Cursor();
  const vec2 world = Input::ScreenToWorld(cursor);
  return FindPickedObject(PickableObjects, world);
}

// A press and let go closer than this is a click, not a box.
constexpr float kBoxDragPixels = 4.0f;

// The dragged screen rectangle as a world polygon (the camera may roll).
std::vector<vec2> BoxInWorld() {
  const vec2 a = EditorBoxSelection.start, b = EditorBoxSelection.end;
  std::vector<vec2> corners = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  // The result is dropped, as ScreenToWorld changes the corner passed to it. The winding depends
  // on the drag direction, which does no harm: the overlap test works either way, and the
  // enclosing test uses the box only as points.
  for (vec2& corner : corners) Input::ScreenToWorld(corner);
  return corners;
}

bool CtrlHeld() {
  return Input::IsKeyHeld(Platform::kVkControl) || (ImGui::GetCurrentContext() && ImGui::GetIO().KeyCtrl);
}

void TrackBox() {
  BoxSelection& box = EditorBoxSelection;
  if (!box.armed) return;
  box.end = Cursor();
  // Either axis is enough: from (100,100), the cursor at (103,103) is still a click and at
  // (104,100) a box. Once set, dragging stays on even if the cursor comes back.
  if (std::fabs(box.end.x - box.start.x) >= kBoxDragPixels || std::fabs(box.end.y - box.start.y) >= kBoxDragPixels)
    box.dragging = true;
  if (box.dragging) pickPressedObject = nullptr;  // a box, not a click
  const bool released = Input::IsKeyReleased(Platform::kVkLeftButton);
  // A button that is neither released now nor held means the release was missed; the box is then
  // dropped below without selecting.
  if (!released && Input::IsDown(currentKeys, Platform::kVkLeftButton)) return;
  if (released && box.dragging && !MenuBarOpen) SelectBoxed(FindBoxedObjects(PickableObjects, BoxInWorld()), CtrlHeld());
  box = BoxSelection();
}

}  // namespace

void PickObjectAtCursor() {
  if (!inputHasFocus) return;
  if (Input::IsKeyPressed(Platform::kVkLeftButton) && !EditorInputCaptured && !MenuBarOpen &&
      CursorInPickArea()) {
    if (GameObject* hit = ObjectUnderCursor()) pickPressedObject = hit;
    // Objects move only by the gizmo, so a drag from anywhere else is free to draw a box.
    if (!GizmoGrabbed) {
      EditorBoxSelection = BoxSelection();
      EditorBoxSelection.armed = true;
      EditorBoxSelection.start = EditorBoxSelection.end = Cursor();
    }
  }
  // Runs before the click test, so that a finished box has already cleared the pressed object and
  // its release does not select as a click too.
  TrackBox();
  if (Input::IsKeyReleased(Platform::kVkLeftButton) && !EditorInputCaptured && !MenuBarOpen &&
      !GizmoGrabbed && CursorInPickArea()) {
    GameObject* hit = ObjectUnderCursor();
    // Press and release must meet the same object; a click on empty space leaves the selection as
    // it is.
    if (hit && hit == pickPressedObject) {
      EditorSelection::Select(hit);
      EditorSelection::primary = hit;
      SetInspectorTarget(new InspectorObject::Model<GameObject>(hit));
      RecordSelectionTransform(hit);
      pickPressedObject = nullptr;
    }
  }
}

void AddEditorPickingCollider(GameObject* object) {
  if (object) object->AddEditorComponent<EditorCollider>();
}
