#include "editor/editorhistory.h"

#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "objects/transform.h"

std::deque<std::vector<GameObject*>> PendingDeletionQueue;

namespace EditorHistory {
std::vector<EditorHistoryInfo*> entries;
int current = -1;
int last = -1;
}  // namespace EditorHistory

namespace {

void InspectObject(GameObject* object) {
  SetInspectorTarget(object ? new InspectorObject::Model<GameObject>(object) : nullptr);
}

}  // namespace

void ParkObjects(const std::vector<GameObject*>& objects) {
  for (GameObject* object : objects) {
    object->isActive = object->isActiveSelf = false;
    for (Transform* child : object->transform.children) child->owner->SetActive(false, false);
    if (Transform* parent = object->transform.parent) parent->RemoveChild(&object->transform);
  }
  PendingDeletionQueue.push_back(objects);
  EditorSelection::primary = nullptr;
  SetInspectorTarget(nullptr);
}

void UnparkObjects(const std::vector<GameObject*>& objects) {
  for (GameObject* object : objects) {
    if (Transform* parent = object->transform.parent) {
      // The parent pointer was kept while parked; AddChild re-files it as the last child.
      object->transform.parent = nullptr;
      parent->AddChild(object);
    }
    object->isActive = object->isActiveSelf = true;
    for (Transform* child : object->transform.children) child->owner->SetActive(true, false);
  }
  if (!PendingDeletionQueue.empty()) PendingDeletionQueue.pop_back();
}

void EditorHistoryInfo::Reapply() {
  SetInspectorTarget(nullptr);
  EditorSelection::primary = nullptr;
}

EditorTransformInfo::EditorTransformInfo(Transform* transform)
    : EditorHistoryInfo(transform ? transform->owner : nullptr, HistoryTransform),
      transform_(transform),
      position_(transform->globalPosition),
      rotation_(transform->globalRotation),
      scale_(transform->globalScale) {}

void EditorTransformInfo::Reapply() {
  transform_->SetPosition(position_);
  transform_->SetRotation(rotation_);
  transform_->SetScale(scale_);
  GameObject* owner = transform_->owner;
  if (!owner) return;
  EditorSelection::Select(owner);
  EditorSelection::primary = owner;
  InspectObject(owner);
}

std::string EditorTransformInfo::Describe() const {
  return "[Transform] " + (target_ ? target_->name : std::string());
}

void EditorCreationInfo::Undo() { ParkObjects({target_}); }
void EditorCreationInfo::Redo() { UnparkObjects({target_}); }
std::string EditorCreationInfo::Describe() const {
  return "[Create] " + (target_ ? target_->name : std::string());
}

void EditorDeletionInfo::Undo() { UnparkObjects(objects_); }
void EditorDeletionInfo::Redo() { ParkObjects(objects_); }
std::string EditorDeletionInfo::Describe() const {
  return "[Delete] " + std::to_string(objects_.size());
}

namespace EditorHistory {

void Push(EditorHistoryInfo* entry) {
  const size_t keep = static_cast<size_t>(current + 1);
  for (size_t i = keep; i < entries.size(); ++i) delete entries[i];
  entries.resize(keep);
  entries.push_back(entry);
  current = last = current + 1;
}

void Undo() {
  if (current <= 0) return;
  entries[current]->Undo();
  --current;
  entries[current]->Reapply();
}

void Redo() {
  if (current == last) return;
  entries[current]->Leave();
  ++current;
  entries[current]->Redo();
}

void Clear() {
  for (EditorHistoryInfo* entry : entries) delete entry;
  entries.clear();
  current = last = -1;
}

}  // namespace EditorHistory

void DestroyPendingDeletions() {
  while (!PendingDeletionQueue.empty()) {
    for (GameObject* object : PendingDeletionQueue.back()) GameObject::Destroy(object);
    PendingDeletionQueue.pop_back();
  }
}

void RecordTransform(Transform* transform) {
  if (transform) EditorHistory::Push(new EditorTransformInfo(transform));
}

void RecordSelectionTransform(GameObject* object) {
  if (!object) return;
  if (!EditorHistory::entries.empty() && EditorHistory::entries.back()->target_ == object) return;
  RecordTransform(&object->transform);
}

void RecordCreation(GameObject* object) {
  if (object) EditorHistory::Push(new EditorCreationInfo(object));
}

std::string HistoryDoneText() {
  std::string text;
  for (int i = 0; i <= EditorHistory::current && i < static_cast<int>(EditorHistory::entries.size()); ++i)
    text += "[" + std::to_string(i) + "] " + EditorHistory::entries[i]->Describe() + "\n";
  return text;
}

std::string HistoryRedoText() {
  std::string text;
  if (EditorHistory::last < 0) return text;
  for (int i = EditorHistory::current + 1; i <= EditorHistory::last; ++i)
    text += "[" + std::to_string(i) + "] " + EditorHistory::entries[i]->Describe() + "\n";
  return text;
}
