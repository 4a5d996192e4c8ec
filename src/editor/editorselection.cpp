#include "editor/editorselection.h"

#include <imgui.h>

#include <algorithm>

#include "editor/editorhistory.h"
#include "editor/inspectorobject.h"
#include "editor/scenechanges.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/input.h"

namespace EditorSelection {
std::vector<GameObject*> objects;
GameObject* primary = nullptr;

void Clear() {
  for (GameObject* object : objects) object->isSelected = false;
  objects.clear();
  primary = nullptr;
}

// A selected object deleted by any path (an undo, a scene switch, a test) leaves the selection:
// a later Clear wrote into the freed object.
void Forget(GameObject* object) {
  if (objects.empty() && primary == nullptr) return;
  objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
  if (primary == object) primary = nullptr;
}

// Set before main runs, so no object is deleted while selected before the editor first opens.
const bool forgetsDeletedObjects = (forgetDeletedObject = Forget, true);

void Select(GameObject* object) {
  if (!object) return;
  const bool ctrl = ImGui::GetCurrentContext() && ImGui::GetIO().KeyCtrl;
  const bool undoKey = inputHasFocus && (Input::IsKeyReleased('Z') || Input::IsKeyReleased('Y'));
  if (!ctrl || undoKey) {
    for (GameObject* selected : objects) selected->isSelected = false;
    objects.clear();
    // A new single selection is what the inspector and the gizmo follow from now on.
    primary = object;
  }
  if (object->isSelected) return;
  object->isSelected = true;
  objects.push_back(object);
}

}  // namespace EditorSelection

std::vector<GameObject*> EditorClipboard;
int ClipboardMode = ClipboardIdle;
bool copyRequested = false, cutRequested = false, pasteRequested = false, deleteRequested = false;

bool CanCopySelection() { return !EditorSelection::objects.empty(); }

void DetachFromParent(GameObject* object) {
  Transform& transform = object->transform;
  if (!transform.parent) return;
  transform.parent->RemoveChild(&transform);
  transform.parent = nullptr;
  transform.RebuildMatrices();
}

void ForgetParked(GameObject* object) {
  for (std::vector<GameObject*>& parked : PendingDeletionQueue)
    parked.erase(std::remove(parked.begin(), parked.end(), object), parked.end());
  PendingDeletionQueue.erase(std::remove_if(PendingDeletionQueue.begin(), PendingDeletionQueue.end(),
                                            [](const std::vector<GameObject*>& parked) { return parked.empty(); }),
                             PendingDeletionQueue.end());
}

// Cut objects wait outside the tree; when a new clipboard replaces them they are parked, so the
// editor's free destroys them once instead of losing them.
void ParkAbandonedCut() {
  std::vector<GameObject*> abandoned;
  for (GameObject* object : EditorClipboard)
    if (!object->transform.parent && (!currentScene || object != currentScene->root)) abandoned.push_back(object);
  if (!abandoned.empty()) PendingDeletionQueue.push_front(abandoned);
}

void CopySelection() {
  copyRequested = false;
  if (!CanCopySelection()) return;
  std::vector<GameObject*> copies;
  for (GameObject* object : EditorSelection::objects) {
    if (!object->transform.parent || !InOpenScene(object)) continue;
    // A copy of its own, outside every layer: the clipboard outlives the scene it came from.
    auto* copy = new GameObject(*object, true, false);
    copy->transform.parent = nullptr;
    RenderManager::RemoveHierarchy(&copy->transform);
    copies.push_back(copy);
  }
  if (copies.empty()) return;
  ParkAbandonedCut();
  ClipboardMode = ClipboardCopied;
  EditorClipboard = copies;
}

void CutSelection() {
  cutRequested = false;
  // The scene's root has no parent to leave: it is never cut (nor freed with a cut clipboard).
  std::vector<GameObject*> cut;
  for (GameObject* object : EditorSelection::objects)
    if (object->transform.parent) cut.push_back(object);
  cut.erase(std::remove_if(cut.begin(), cut.end(), [](GameObject* object) { return !InOpenScene(object); }), cut.end());
  if (cut.empty()) return;
  const std::vector<TreePlace> before = PlacesOf(cut);
  ParkAbandonedCut();
  ClipboardMode = ClipboardCut;
  SceneChanges::Touch();
  EditorClipboard = cut;
  for (GameObject* object : cut) DetachFromParent(object);
  EditorSelection::Clear();
  RecordPlacement(cut, before, "Cut");
}

void PasteClipboard() {
  pasteRequested = false;
  if (EditorClipboard.empty() || EditorSelection::objects.empty()) return;
  if (ClipboardMode != ClipboardCopied && ClipboardMode != ClipboardCut) return;
  GameObject* target = EditorSelection::objects.front();
  if (!InOpenScene(target)) return;
  SceneChanges::Touch();
  const bool cut = ClipboardMode == ClipboardCut;
  const std::vector<GameObject*> clipped = EditorClipboard;
  const std::vector<TreePlace> before = PlacesOf(clipped);
  std::vector<GameObject*> refused, arrived, movedBefore;
  std::vector<TreePlace> arrivedBefore;
  for (size_t n = clipped.size(); n-- > 0;) {
    GameObject* source = clipped[n];
    GameObject* pasted = cut ? source : GameObject::Instantiate(source);
    // A cut object cannot go under itself or its own descendants; it stays on the clipboard.
    if (target->transform.AddChild(pasted)) {
      // A cut object that an undone creation parked is the tree's again, not the queue's.
      if (cut) ForgetParked(pasted);
      arrived.push_back(pasted);
      arrivedBefore.push_back(before[n]);
      continue;
    }
    if (!cut) GameObject::Destroy(pasted);
    else refused.insert(refused.begin(), pasted);
  }
  // A copy stays on the clipboard for the next paste; a cut is pasted once.
  if (cut) {
    EditorClipboard = refused;
    ClipboardMode = refused.empty() ? ClipboardIdle : ClipboardCut;
    RecordPlacement(arrived, arrivedBefore, "Paste");
  } else {
    RecordCreation(arrived);
  }
}

void DuplicateSelection() {
  std::vector<GameObject*> copies;
  for (GameObject* object : std::vector<GameObject*>(EditorSelection::objects)) {
    Transform* parent = object->transform.parent;
    if (!parent || !InOpenScene(object)) continue;
    const auto& siblings = parent->children;
    const size_t at = static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &object->transform) - siblings.begin());
    GameObject* copy = GameObject::Instantiate(object);
    parent->InsertChild(copy, at + 1);
    RenderManager::SyncLayerOrder(copy);
    copies.push_back(copy);
  }
  if (copies.empty()) return;
  EditorSelection::Clear();
  for (GameObject* copy : copies) {
    copy->isSelected = true;
    EditorSelection::objects.push_back(copy);
  }
  EditorSelection::primary = copies.front();
  SetInspectorTarget(new InspectorObject::Model<GameObject>(copies.front()));
  RecordCreation(copies);
}

void DeleteSelection() {
  deleteRequested = false;
  if (EditorSelection::objects.empty()) return;
  std::vector<GameObject*> doomed = EditorSelection::objects;
  // The scene's root cannot be parked: it has no parent to come back to.
  // Nor can an object that is not in the scene any more (parked or cut): it would be queued twice.
  doomed.erase(std::remove_if(doomed.begin(), doomed.end(),
                              [](GameObject* object) { return !object->transform.parent || !InOpenScene(object); }),
               doomed.end());
  for (GameObject* object : EditorSelection::objects) object->isSelected = false;
  EditorSelection::objects.clear();
  if (doomed.empty()) return;
  auto* deletion = new EditorDeletionInfo(doomed);
  EditorHistory::Push(deletion);
  deletion->places_ = ParkObjects(doomed);
}

void CreateEmptyGameObject() {
  if (EditorSelection::objects.empty()) return;
  auto* object = new GameObject("GameObject");  // ordinary: counted uID, layer 0, tag "None"
  EditorSelection::objects.front()->transform.AddChild(object);
  SetInspectorTarget(new InspectorObject::Model<GameObject>(object));
  EditorSelection::Select(object);
  RecordCreation(object);
}

void SelectFromHierarchy(GameObject* object, bool isRoot) {
  EditorSelection::Select(object);
  if (!EditorSelection::primary && !EditorSelection::objects.empty())
    EditorSelection::primary = EditorSelection::objects.front();
  if (isRoot) {
    SetInspectorTarget(nullptr);
    return;
  }
  if (!EditorSelection::primary) return;
  SetInspectorTarget(new InspectorObject::Model<GameObject>(EditorSelection::primary));
  RecordSelectionTransform(EditorSelection::primary);
}
