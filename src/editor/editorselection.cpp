#include "editor/editorselection.h"

#include <imgui.h>

#include <algorithm>

#include "editor/editorhistory.h"
#include "editor/inspectorobject.h"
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

void Select(GameObject* object) {
  if (!object) return;
  const bool ctrl = ImGui::GetCurrentContext() && ImGui::GetIO().KeyCtrl;
  const bool undoKey = inputHasFocus && (Input::IsKeyReleased('Z') || Input::IsKeyReleased('Y'));
  if (!ctrl || undoKey) {
    for (GameObject* selected : objects) selected->isSelected = false;
    objects.clear();
  }
  if (object->isSelected) return;
  object->isSelected = true;
  objects.push_back(object);
}

}  // namespace EditorSelection

std::vector<GameObject*> EditorClipboard;
int ClipboardMode = ClipboardIdle;
bool copyRequested = false, cutRequested = false, pasteRequested = false, deleteRequested = false;

bool CanCopySelection() {
  return !EditorSelection::objects.empty() && EditorSelection::objects != EditorClipboard;
}

void DetachFromParent(GameObject* object) {
  Transform& transform = object->transform;
  if (!transform.parent) return;
  transform.parent->RemoveChild(&transform);
  transform.parent = nullptr;
  transform.RebuildMatrices();
}

void CopySelection() {
  copyRequested = false;
  if (!CanCopySelection()) return;
  ClipboardMode = ClipboardCopied;
  EditorClipboard = EditorSelection::objects;
}

void CutSelection() {
  cutRequested = false;
  if (EditorSelection::objects.empty()) return;
  ClipboardMode = ClipboardCut;
  EditorClipboard = EditorSelection::objects;
  for (GameObject* object : EditorSelection::objects) DetachFromParent(object);
  EditorSelection::Clear();
}

void PasteClipboard() {
  pasteRequested = false;
  if (EditorClipboard.empty() || EditorSelection::objects.empty()) return;
  if (ClipboardMode != ClipboardCopied && ClipboardMode != ClipboardCut) return;
  GameObject* target = EditorSelection::objects.front();
  for (auto it = EditorClipboard.rbegin(); it != EditorClipboard.rend(); ++it) {
    GameObject* pasted = ClipboardMode == ClipboardCopied ? GameObject::Instantiate(*it) : *it;
    // A cut object cannot go under itself or its own descendants.
    if (!target->transform.AddChild(pasted) && ClipboardMode == ClipboardCopied) GameObject::Destroy(pasted);
  }
  ClipboardMode = ClipboardIdle;
  EditorClipboard.clear();
}

void DeleteSelection() {
  deleteRequested = false;
  if (EditorSelection::objects.empty()) return;
  std::vector<GameObject*> doomed = EditorSelection::objects;
  // The scene's root cannot be parked: it has no parent to come back to.
  doomed.erase(std::remove_if(doomed.begin(), doomed.end(),
                              [](GameObject* object) { return !object->transform.parent; }),
               doomed.end());
  for (GameObject* object : EditorSelection::objects) object->isSelected = false;
  EditorSelection::objects.clear();
  if (doomed.empty()) return;
  EditorHistory::Push(new EditorDeletionInfo(doomed));
  ParkObjects(doomed);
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
