#include "editor/editorhistory.h"

#include <algorithm>
#include <unordered_set>

#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "editor/scenechanges.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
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

void CollectTree(GameObject* object, std::unordered_set<GameObject*>& into) {
  if (!object || !into.insert(object).second) return;
  for (Transform* child : object->transform.children) CollectTree(child->owner, into);
}

// A parked object and everything below it can no longer be selected or pasted onto.
void DropFromSelection(const std::vector<GameObject*>& objects) {
  std::unordered_set<GameObject*> gone;
  for (GameObject* object : objects) CollectTree(object, gone);
  auto& selected = EditorSelection::objects;
  for (GameObject* object : selected)
    if (gone.count(object)) object->isSelected = false;
  selected.erase(std::remove_if(selected.begin(), selected.end(),
                                [&](GameObject* object) { return gone.count(object) > 0; }),
                 selected.end());
}

}  // namespace

bool InOpenScene(GameObject* object) {
  Transform* node = &object->transform;
  for (; node->parent; node = node->parent) {
    const auto& siblings = node->parent->children;
    if (std::find(siblings.begin(), siblings.end(), node) == siblings.end()) return false;
  }
  return !currentScene || node->owner == currentScene->root;
}

std::vector<ParkedPlace> ParkObjects(const std::vector<GameObject*>& objects) {
  std::vector<ParkedPlace> places;
  for (GameObject* object : objects) {
    ParkedPlace place;
    place.activeSelf = object->isActiveSelf;
    std::unordered_set<GameObject*> subtree;
    CollectTree(object, subtree);
    for (GameObject* member : subtree) place.active.emplace_back(member, member->isActive);
    object->isActive = object->isActiveSelf = false;
    for (Transform* child : object->transform.children) child->owner->SetActive(false, false);
    if (Transform* parent = object->transform.parent) {
      const auto& siblings = parent->children;
      const auto found = std::find(siblings.begin(), siblings.end(), &object->transform);
      if (found != siblings.end()) place.index = static_cast<int>(found - siblings.begin());
      parent->RemoveChild(&object->transform);
    }
    places.push_back(place);
  }
  PendingDeletionQueue.push_back(objects);
  DropFromSelection(objects);
  EditorSelection::primary = nullptr;
  SetInspectorTarget(nullptr);
  return places;
}

void UnparkObjects(const std::vector<GameObject*>& objects, const std::vector<ParkedPlace>& places) {
  const bool placed = places.size() == objects.size();
  for (size_t k = 0; k < objects.size(); ++k) {
    // Last parked first, so each goes back to the index it had when it left; without places
    // the objects are appended in their order.
    const size_t n = placed ? objects.size() - 1 - k : k;
    GameObject* object = objects[n];
    const ParkedPlace place = placed ? places[n] : ParkedPlace{};
    object->isActiveSelf = place.activeSelf;
    Transform* parent = object->transform.parent;
    if (!parent) {
      object->SetActive(true, false);
      continue;
    }
    const std::vector<Transform*>& siblings = parent->children;
    // Back in the tree already (a cut object pasted while parked): only its flags follow.
    if (std::find(siblings.begin(), siblings.end(), &object->transform) == siblings.end()) {
      // The parent pointer was kept while parked; re-file it among the children.
      object->transform.parent = nullptr;
      if (place.index >= 0) parent->InsertChild(object, static_cast<size_t>(place.index));
      else parent->AddChild(object);
    }
    object->SetActive(!parent->owner || parent->owner->isActive, false);
    // Exactly as they were, even where a move had left a flag at odds with its parent's.
    for (const auto& [member, active] : place.active) member->isActive = active;
  }
  // Each object back in a tree leaves the newest vector that holds it. Not simply the back
  // vector: undoing a creation parks after an older deletion, and a pasted cut object may have
  // left its vector. One without a parent (cut) stays queued, or nothing would own it.
  for (GameObject* object : objects) {
    if (!object->transform.parent) continue;
    for (auto it = PendingDeletionQueue.rbegin(); it != PendingDeletionQueue.rend(); ++it) {
      const auto found = std::find(it->begin(), it->end(), object);
      if (found == it->end()) continue;
      it->erase(found);
      break;
    }
  }
  PendingDeletionQueue.erase(std::remove_if(PendingDeletionQueue.begin(), PendingDeletionQueue.end(),
                                            [](const std::vector<GameObject*>& parked) { return parked.empty(); }),
                             PendingDeletionQueue.end());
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
  // An object cut or parked since keeps its values but is not selected out of nowhere.
  if (!owner || !InOpenScene(owner)) {
    EditorHistoryInfo::Reapply();
    return;
  }
  EditorSelection::Select(owner);
  EditorSelection::primary = owner;
  InspectObject(owner);
}

std::string EditorTransformInfo::Describe() const {
  return "[Transform] " + (target_ ? target_->name : std::string());
}

void EditorCreationInfo::Undo() { places_ = ParkObjects({target_}); }
void EditorCreationInfo::Redo() { UnparkObjects({target_}, places_); }
std::string EditorCreationInfo::Describe() const {
  return "[Create] " + (target_ ? target_->name : std::string());
}

void EditorDeletionInfo::Undo() { UnparkObjects(objects_, places_); }
void EditorDeletionInfo::Redo() { places_ = ParkObjects(objects_); }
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
  SceneChanges::Touch();
}

void Undo() {
  if (current <= 0) return;
  SceneChanges::Touch();
  entries[current]->Undo();
  --current;
  entries[current]->Reapply();
}

void Redo() {
  if (current == last) return;
  SceneChanges::Touch();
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
  // Each object goes exactly once, and not when something else still owns it: the open scene,
  // the cut clipboard, or another parked object it hangs below.
  std::unordered_set<GameObject*> ownedElsewhere;
  if (currentScene) CollectTree(currentScene->root, ownedElsewhere);
  if (ClipboardMode == ClipboardCut)
    for (GameObject* object : EditorClipboard) CollectTree(object, ownedElsewhere);
  for (const std::vector<GameObject*>& parked : PendingDeletionQueue)
    for (GameObject* object : parked)
      if (object)
        for (Transform* child : object->transform.children) CollectTree(child->owner, ownedElsewhere);
  std::unordered_set<GameObject*> destroyed;
  while (!PendingDeletionQueue.empty()) {
    for (GameObject* object : PendingDeletionQueue.back()) {
      if (!object || ownedElsewhere.count(object) || !destroyed.insert(object).second) continue;
      GameObject::Destroy(object);
    }
    PendingDeletionQueue.pop_back();
  }
}

void RecordTransform(Transform* transform) {
  if (transform) EditorHistory::Push(new EditorTransformInfo(transform));
}

void RecordSelectionTransform(GameObject* object) {
  if (!object) return;
  // Against the entry in effect, not the newest one: after an undo the newest may be undone.
  const int current = EditorHistory::current;
  if (current >= 0 && current < static_cast<int>(EditorHistory::entries.size()) &&
      EditorHistory::entries[current]->target_ == object)
    return;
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
