#include "editor/editorpicking.h"

#include "components/renderer.h"
#include "editor/editorcollider.h"
#include "editor/editorgizmo.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "editor/editorwindow.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "platform/keyboard.h"
#include "system/input.h"

PickArea EditorPickArea;
GameObject* pickPressedObject = nullptr;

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

GameObject* FindPickedObject(const std::vector<GameObject*>& pickable, vec2 point) {
  for (size_t i = pickable.size(); i-- > 0;) {
    GameObject* object = pickable[i];
    // Deleted (parked) and cut objects keep their colliders but are not there to be picked.
    if (object && InOpenScene(object) && EditorColliderContains(object->GetEditorComponent<EditorCollider>(), point))
      return object;
  }
  return nullptr;
}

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

GameObject* ObjectUnderCursor() {
  vec2 cursor{static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  const vec2 world = Input::ScreenToWorld(cursor);
  return FindPickedObject(PickableObjects, world);
}

}  // namespace

void PickObjectAtCursor() {
  if (!inputHasFocus) return;
  if (Input::IsKeyPressed(Platform::kVkLeftButton) && !EditorInputCaptured && !MenuBarOpen &&
      CursorInPickArea()) {
    if (GameObject* hit = ObjectUnderCursor()) pickPressedObject = hit;
  }
  if (Input::IsKeyReleased(Platform::kVkLeftButton) && !EditorInputCaptured && !MenuBarOpen &&
      !GizmoGrabbed && CursorInPickArea()) {
    GameObject* hit = ObjectUnderCursor();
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
