/*
 * Runs the editor's undo and redo, and parks deleted objects so that they can come back. An edit
 * is found by comparing an object's present state with the note taken before it; a difference
 * becomes an entry handed to Push, which drops the redo tail. Undo and Redo then let the entry at
 * the current index change the scene, and the notes are taken again so that the change is not
 * recorded as a new edit. Entries hold raw object pointers, so deleted objects and undone
 * creations wait in the pending queue until DestroyPendingDeletions sorts out who still owns what.
 */
#include "editor/editorhistory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "editor/scenechanges.h"
#include "graphics/renderlayer.h"
#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "editor/keyframerwindows.h"
#include "objects/addcomponentbyname.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/transform.h"
#include "system/debugconsole.h"

// One vector per parking, newest at the back. History entries point at the same objects, so
// nothing queued may be destroyed while an entry that could bring it back is still in use.
std::deque<std::vector<GameObject*>> PendingDeletionQueue;

namespace EditorHistory {
std::vector<EditorHistoryInfo*> entries;
// Index of the newest entry in effect, -1 when there is none. Entries after it, up to last, are
// the ones Redo can apply.
int current = -1;
int last = -1;
}  // namespace EditorHistory

namespace {

void InspectObject(GameObject* object) {
  SetInspectorTarget(object ? new InspectorObject::Model<GameObject>(object) : nullptr);
}

// The set doubles as the visited mark: an object already in it ends the descent there, so several
// overlapping trees can be gathered into one set.
void CollectTree(GameObject* object, std::unordered_set<GameObject*>& into) {
  if (!object || !into.insert(object).second) return;
  for (Transform* child : object->transform.children) CollectTree(child->owner, into);
}

// A parked object and everything below it can no longer be selected or pasted onto.
void DropFromSelection(const std::vector<GameObject*>& objects) {
  std::unordered_set<GameObject*> gone;
  for (GameObject* object : objects) CollectTree(object, gone);
  auto& selected = EditorSelection::objects;
  // The flags are cleared before the erase, while the list still names the objects that are
  // leaving.
  for (GameObject* object : selected)
    if (gone.count(object)) object->isSelected = false;
  selected.erase(std::remove_if(selected.begin(), selected.end(),
                                [&](GameObject* object) { return gone.count(object) > 0; }),
                 selected.end());
}

}  // namespace

// A parent pointer alone proves nothing, because a parked object keeps its own. Each link is
// therefore checked from the parent's side on the way up, and the top must be the scene's root.
// With no scene open, intact links are enough. The object must not be null.
bool InOpenScene(GameObject* object) {
  Transform* node = &object->transform;
  for (; node->parent; node = node->parent) {
    const auto& siblings = node->parent->children;
    if (std::find(siblings.begin(), siblings.end(), node) == siblings.end()) return false;
  }
  return !currentScene || node->owner == currentScene->root;
}

// The returned places match the objects by position, and UnparkObjects needs them in that same
// order.
std::vector<ParkedPlace> ParkObjects(const std::vector<GameObject*>& objects) {
  std::vector<ParkedPlace> places;
  for (GameObject* object : objects) {
    ParkedPlace place;
    place.activeSelf = object->isActiveSelf;
    std::unordered_set<GameObject*> subtree;
    CollectTree(object, subtree);
    // The flags of the whole subtree are saved before the lines below switch them off; afterwards
    // the old mix of active and inactive children could not be worked out.
    for (GameObject* member : subtree) place.active.emplace_back(member, member->isActive);
    object->isActive = object->isActiveSelf = false;
    for (Transform* child : object->transform.children) child->owner->SetActive(false, false);
    if (Transform* parent = object->transform.parent) {
      const auto& siblings = parent->children;
      const auto found = std::find(siblings.begin(), siblings.end(), &object->transform);
      // The index is the one at the moment of leaving, with earlier objects already gone. Parking
      // A and B out of A, B, C notes 0 for A and 0 for B; going backwards, B goes in at 0, then A
      // at 0, which gives A, B, C again.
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
  // A places list of another length, such as the default empty one, is ignored as a whole.
  const bool placed = places.size() == objects.size();
  for (size_t k = 0; k < objects.size(); ++k) {
    // Last parked first, so each goes back to the index it had when it left; without places
    // the objects are appended in their order.
    const size_t n = placed ? objects.size() - 1 - k : k;
    GameObject* object = objects[n];
    const ParkedPlace place = placed ? places[n] : ParkedPlace{};
    object->isActiveSelf = place.activeSelf;
    Transform* parent = object->transform.parent;
    // An object without a parent, such as a cut one, has no list to return to, so it is just
    // switched on.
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
    // The object becomes active only if its parent is; a parent transform without an owner counts
    // as active.
    object->SetActive(!parent->owner || parent->owner->isActive, false);
    // Exactly as they were, even where a move had left a flag at odds with its parent's.
    for (const auto& [member, active] : place.active) member->isActive = active;
  }
  // Each object back in a tree leaves the newest vector that holds it. Not simply the back
  // vector: undoing a creation parks after an older deletion, and a pasted cut object may have
  // left its vector. One without a parent (cut) stays queued, or nothing would own it.
  for (GameObject* object : objects) {
    // The search runs from the newest vector back and stops at the first hit, so an older vector
    // that also lists the object keeps it.
    if (!object->transform.parent) continue;
    for (auto it = PendingDeletionQueue.rbegin(); it != PendingDeletionQueue.rend(); ++it) {
      const auto found = std::find(it->begin(), it->end(), object);
      if (found == it->end()) continue;
      it->erase(found);
      break;
    }
  }
  // Vectors emptied above go, so that the queue holds no parkings without objects.
  PendingDeletionQueue.erase(std::remove_if(PendingDeletionQueue.begin(), PendingDeletionQueue.end(),
                                            [](const std::vector<GameObject*>& parked) { return parked.empty(); }),
                             PendingDeletionQueue.end());
}

void EditorHistoryInfo::Reapply() {
  SetInspectorTarget(nullptr);
  EditorSelection::primary = nullptr;
}

namespace {

// The object last noted and its state as text. RecordObjectEdit compares against this pair, so
// both must change together.
GameObject* notedObject = nullptr;
std::string notedText;
// Last known state per transform, the "before" of the next RecordTransform. The keys are raw
// pointers, which is why Clear empties the map along with the entries.
std::unordered_map<Transform*, TransformState> notedTransforms;

void ApplyTransformState(Transform& transform, const TransformState& state) {
  transform.SetPosition(state.position);
  transform.SetRotation(state.rotation);
  transform.SetScale(state.scale);
}

// The object an undo or redo changed shows, selected and inspected, unless it left the scene.
void ShowChanged(GameObject* owner) {
  if (!owner || !InOpenScene(owner)) {
    SetInspectorTarget(nullptr);
    EditorSelection::primary = nullptr;
    return;
  }
  EditorSelection::Clear();
  EditorSelection::Select(owner);
  EditorSelection::primary = owner;
  InspectObject(owner);
}

// Without this after a push, undo or redo, the next RecordObjectEdit would take the history's own
// change for an edit by the user.
void RefreshNotes() {
  if (notedObject) notedText = ObjectStateText(*notedObject);
}

// Nine significant digits are enough to bring any finite float back exactly through strtof, so an
// unchanged value gives the same text and no false edit.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Ends each field of an object's state text. Fields are found by counting, so a value containing
// this character would shift the ones after it.
constexpr char kField = '\x1f';

// The mark is a terminator, not a separator: text after the last one is dropped, and two marks in
// a row give an empty field, so an empty name or tag keeps its position.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t at; (at = text.find(kField, start)) != std::string::npos; start = at + 1)
    fields.push_back(text.substr(start, at - start));
  return fields;
}

}  // namespace

TransformState StateOf(const Transform& transform) {
  return {transform.globalPosition, transform.globalRotation, transform.globalScale};
}

// The "after" state is read from the transform here, so the entry has to be made once the change
// is already in place.
EditorTransformInfo::EditorTransformInfo(Transform* transform, const TransformState& before)
    : EditorHistoryInfo(transform ? transform->owner : nullptr, HistoryTransform),
      transform_(transform),
      before_(before),
      after_(StateOf(*transform)) {}

void EditorTransformInfo::Undo() {
  ApplyTransformState(*transform_, before_);
  // The note follows the restored values; otherwise the next RecordTransform would see a
  // difference and push an entry for the undo itself.
  notedTransforms[transform_] = before_;
  ShowChanged(transform_->owner);
}

void EditorTransformInfo::Redo() {
  ApplyTransformState(*transform_, after_);
  notedTransforms[transform_] = after_;
  ShowChanged(transform_->owner);
}

std::string EditorTransformInfo::Describe() const {
  return "[Transform] " + (target_ ? target_->name : std::string());
}

void EditorObjectInfo::Undo() {
  ApplyObjectState(*target_, before_);
  ShowChanged(target_);
}

void EditorObjectInfo::Redo() {
  ApplyObjectState(*target_, after_);
  ShowChanged(target_);
}

std::string EditorObjectInfo::Describe() const { return "[Inspector] " + (target_ ? target_->name : std::string()); }

// Nine fields for the object (name, tag, layer, own active flag, position x and y, rotation, scale
// x and y), then three per component: type, values, enabled. Two components give 15 fields.
// ApplyObjectState and MatchComponents read by these positions, so a change in the order has to be
// made in all three.
std::string ObjectStateText(GameObject& object) {
  const Transform& transform = object.transform;
  std::string text;
  for (const std::string& field :
       {object.name, object.tag.name, std::to_string(object.layerID), std::string(object.isActiveSelf ? "1" : "0"),
        FloatText(transform.globalPosition.x), FloatText(transform.globalPosition.y), FloatText(transform.globalRotation),
        FloatText(transform.globalScale.x), FloatText(transform.globalScale.y)})
    text += field + kField;
  for (Component* component : object.components) {
    if (!component) continue;
    text += component->typeName + kField + component->Serialize() + kField + (component->enabled ? "1" : "0") + kField;
  }
  return text;
}

void ForgetEditorPointersTo(const Component* component) {
  if (EditedAnimator == component) EditedAnimator = nullptr;
  if (KeyFramerAnimator == component) KeyFramerAnimator = nullptr;
  if (IKKeyFramerAnimator == component) IKKeyFramerAnimator = nullptr;
  if (EditedIKHandler == component) EditedIKHandler = nullptr;
  if (EditedChildKeyFrameAnimator == component) EditedChildKeyFrameAnimator = nullptr;
}

namespace {

// Returns the size of the list when the type is not in it, which callers use as "not listed".
size_t PlaceOf(const std::vector<std::string>& types, const Component* component) {
  return static_cast<size_t>(std::find(types.begin(), types.end(), component->typeName) - types.begin());
}

// The components the text lists, in its order: one deleted since is made again (its values follow
// from the text), one added since goes.
void MatchComponents(GameObject& object, const std::vector<std::string>& fields) {
  std::vector<std::string> types;
  // Component triples start at field 9, and an incomplete one at the end is skipped. With 15
  // fields the types are at 9 and 12.
  for (size_t at = 9; at + 2 < fields.size(); at += 3) types.push_back(fields[at]);
  // Backwards, so that an erase does not shift components still to be looked at.
  for (size_t i = object.components.size(); i-- > 0;) {
    Component* component = object.components[i];
    if (!component || PlaceOf(types, component) < types.size()) continue;
    object.components.erase(object.components.begin() + static_cast<std::ptrdiff_t>(i));
    ++GameObject::componentListChanges;
    // The editor windows let go before the delete, or they would keep a pointer to freed memory.
    ForgetEditorPointersTo(component);
    delete component;
  }
  for (const std::string& type : types)
    if (!object.HasComponentNamed(type)) AddComponentByName(type, &object);
  // Puts remade components back where the text has them: with A, B, C listed and B deleted since,
  // B is made again and sorted in between A and C.
  std::stable_sort(object.components.begin(), object.components.end(), [&types](Component* a, Component* b) {
    return a && b && PlaceOf(types, a) < PlaceOf(types, b);
  });
  ++GameObject::componentListChanges;
}

}  // namespace

void ApplyObjectState(GameObject& object, const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text);
  // Text too short for the object's own nine fields changes nothing at all.
  if (fields.size() < 9) return;
  object.name = fields[0];
  if (object.tag.name != fields[1]) object.tag = fields[1];
  const int layer = std::atoi(fields[2].c_str());
  if (layer != object.layerID) {
    object.layerID = layer;
    if (object.renderer) {
      // The renderer is filed under registeredLayerID, and layerID already holds the new value
      // here, so removal has to use the registered one. That is brought up to date only after the
      // object has been filed again.
      RenderManager::RemoveObjectFromLayer(&object, object.registeredLayerID);
      RenderManager::SyncLayerOrder(&object);
      object.registeredLayerID = object.layerID;
      RenderManager::SortLayers();
    }
  }
  const bool activeSelf = fields[3] == "1";
  if (activeSelf != object.isActiveSelf) {
    object.isActiveSelf = activeSelf;
    object.SetActive(activeSelf, false);
  }
  ApplyTransformState(object.transform, {{std::strtof(fields[4].c_str(), nullptr), std::strtof(fields[5].c_str(), nullptr)},
                                         std::strtof(fields[6].c_str(), nullptr),
                                         {std::strtof(fields[7].c_str(), nullptr), std::strtof(fields[8].c_str(), nullptr)}});
  // Read back from the transform rather than taken from the text, so the note holds what the
  // transform really ended up with.
  notedTransforms[&object.transform] = StateOf(object.transform);
  // Has to come before the loop below, which fills in values only for components that exist.
  MatchComponents(object, fields);
  // Components by their place among those of the same type (an object holds one of each).
  for (size_t at = 9; at + 2 < fields.size(); at += 3) {
    for (Component* component : object.components) {
      if (!component || component->typeName != fields[at]) continue;
      // A component whose values already match is neither read again nor told of a change; its
      // enabled flag is set in either case.
      if (component->Serialize() != fields[at + 1]) {
        std::istringstream values(fields[at + 1]);
        std::string classLine;
        // Serialize starts with a line that Deserialize does not expect, so it is taken off the
        // stream first.
        std::getline(values, classLine);
        component->Deserialize(values);
        component->OnInspectorChanged();
      }
      component->enabled = fields[at + 2] == "1";
      break;
    }
  }
  if (&object == notedObject) notedText = ObjectStateText(object);
}

void NoteObject(GameObject* object) {
  notedObject = object;
  notedText = object ? ObjectStateText(*object) : std::string();
}

void RecordObjectEdit(GameObject* object) {
  if (!object) return;
  // The first call for another object has nothing to compare with, so it just notes the state and
  // makes no entry.
  if (object != notedObject) {
    NoteObject(object);
    return;
  }
  std::string text = ObjectStateText(*object);
  if (text == notedText) return;
  std::string before = std::move(notedText);
  notedText = text;
  // The text holds the transform too. Noting it here keeps RecordTransform from pushing a second
  // entry for the same move.
  notedTransforms[&object->transform] = StateOf(object->transform);
  EditorHistory::Push(new EditorObjectInfo(object, std::move(before), std::move(text)));
}

// Gives one place per object, in order. An object outside the open scene, or the root itself, gets
// no parent and index 0, but its state is still taken.
std::vector<TreePlace> PlacesOf(const std::vector<GameObject*>& objects) {
  std::vector<TreePlace> places;
  for (GameObject* object : objects) {
    TreePlace place;
    place.state = StateOf(object->transform);
    if (InOpenScene(object) && object->transform.parent) {
      place.parent = object->transform.parent;
      const auto& siblings = place.parent->children;
      place.index = static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &object->transform) - siblings.begin());
    }
    places.push_back(place);
  }
  return places;
}

// Only parent and index count; a difference in position, rotation or scale alone does not make a
// placement.
bool EditorPlacementInfo::Changed() const {
  for (size_t i = 0; i < before_.size(); ++i)
    if (before_[i].parent != after_[i].parent || before_[i].index != after_[i].index) return true;
  return false;
}

std::string EditorPlacementInfo::Describe() const {
  return std::string("[") + what_ + "] " + std::to_string(objects_.size());
}

// All objects come off the tree first, then go in by rising index, so each index is met with its
// earlier siblings in place. For X, A, Y, B with A at 1 and B at 3, what remains is X, Y; A goes
// in at 1 and B at 3, which gives X, A, Y, B.
void EditorPlacementInfo::Apply(const std::vector<TreePlace>& places) {
  std::vector<GameObject*> cut;
  for (GameObject* object : objects_) {
    Transform& transform = object->transform;
    if (transform.parent) transform.parent->RemoveChild(&transform);
    // Cleared explicitly, because a parent pointer can outlive the removal from the children, as
    // it does for parked objects.
    transform.parent = nullptr;
  }
  std::vector<size_t> order(objects_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return places[a].index < places[b].index; });
  for (size_t i : order) {
    GameObject* object = objects_[i];
    const TreePlace& place = places[i];
    if (!place.parent) {
      cut.push_back(object);
      continue;
    }
    place.parent->InsertChild(object, place.index);
    // The state holds global values, so it is applied once the object hangs under its final
    // parent.
    ApplyTransformState(object->transform, place.state);
    object->SetActive(!place.parent->owner || place.parent->owner->isActive, false);
    // Back in the tree: neither the clipboard nor a parked cut holds it any more.
    EditorClipboard.erase(std::remove(EditorClipboard.begin(), EditorClipboard.end(), object), EditorClipboard.end());
    ForgetParked(object);
  }
  if (ClipboardMode == ClipboardCut && EditorClipboard.empty()) ClipboardMode = ClipboardIdle;
  if (!cut.empty()) {
    // Off the tree again: the cut clipboard, as the cut itself left it.
    if (EditorClipboard != cut) ParkAbandonedCut();
    EditorClipboard = cut;
    ClipboardMode = ClipboardCut;
    std::vector<GameObject*> inOrder;
    for (GameObject* object : objects_)
      if (std::find(cut.begin(), cut.end(), object) != cut.end()) inOrder.push_back(object);
    EditorClipboard = inOrder;
  }
  EditorSelection::Clear();
  SetInspectorTarget(nullptr);
}

// Each undo parks anew and replaces the places, so a redo puts the objects where they stood at the
// latest undo.
void EditorCreationInfo::Undo() { places_ = ParkObjects(objects_); }
void EditorCreationInfo::Redo() { UnparkObjects(objects_, places_); }
std::string EditorCreationInfo::Describe() const {
  if (objects_.size() != 1) return "[Create] " + std::to_string(objects_.size());
  return "[Create] " + (target_ ? target_->name : std::string());
}

// The constructor leaves places_ empty. Until it is filled, an undo appends the objects to their
// parents instead of restoring their positions.
void EditorDeletionInfo::Undo() { UnparkObjects(objects_, places_); }
void EditorDeletionInfo::Redo() { places_ = ParkObjects(objects_); }
std::string EditorDeletionInfo::Describe() const {
  return "[Delete] " + std::to_string(objects_.size());
}

namespace EditorHistory {

// Takes ownership of the entry and deletes what could still be redone. With four entries and
// current at 1, entries 2 and 3 are deleted, the new one lands at 2, and current and last both
// become 2.
void Push(EditorHistoryInfo* entry) {
  const size_t keep = static_cast<size_t>(current + 1);
  for (size_t i = keep; i < entries.size(); ++i) delete entries[i];
  entries.resize(keep);
  entries.push_back(entry);
  current = last = current + 1;
  SceneChanges::Touch();
  RefreshNotes();
}

void Undo() {
  // Entry 0 is never undone; it is the floor of the history.
  if (current <= 0) return;
  SceneChanges::Touch();
  entries[current]->Undo();
  --current;
  RefreshNotes();
}

void Redo() {
  if (current >= last) return;
  SceneChanges::Touch();
  // Redo steps forward before applying and Undo steps back after reverting, so both act on the
  // same entry: from current 2, Undo reverts entry 2 and leaves 1, and Redo applies entry 2 again.
  ++current;
  entries[current]->Redo();
  RefreshNotes();
}

// The pending queue is left alone; parked objects are freed separately by DestroyPendingDeletions.
void Clear() {
  for (EditorHistoryInfo* entry : entries) delete entry;
  entries.clear();
  current = last = -1;
  notedObject = nullptr;
  notedText.clear();
  notedTransforms.clear();
}

}  // namespace EditorHistory

void DestroyPendingDeletions() {
  // Each object goes exactly once, and not when something else still owns it: the open scene,
  // the cut clipboard, or another parked object it hangs below.
  std::unordered_set<GameObject*> ownedElsewhere;
  // Owners are gathered before anything is destroyed, because CollectTree has to walk living
  // objects.
  if (currentScene) CollectTree(currentScene->root, ownedElsewhere);
  if (ClipboardMode == ClipboardCut || ClipboardMode == ClipboardCopied)
    for (GameObject* object : EditorClipboard) CollectTree(object, ownedElsewhere);
  for (const std::vector<GameObject*>& parked : PendingDeletionQueue)
    for (GameObject* object : parked)
      if (object)
        for (Transform* child : object->transform.children) CollectTree(child->owner, ownedElsewhere);
  std::unordered_set<GameObject*> destroyed;
  while (!PendingDeletionQueue.empty()) {
    for (GameObject* object : PendingDeletionQueue.back()) {
      // Only pointer values are compared here, so a second listing of an object already destroyed
      // is skipped without touching it.
      if (!object || ownedElsewhere.count(object) || !destroyed.insert(object).second) continue;
      GameObject::Destroy(object);
    }
    PendingDeletionQueue.pop_back();
  }
}

void NoteTransform(Transform* transform) {
  if (transform) notedTransforms[transform] = StateOf(*transform);
}

void RecordTransform(Transform* transform) {
  if (!transform) return;
  const auto noted = notedTransforms.find(transform);
  const TransformState now = StateOf(*transform);
  // A transform never noted before has no "before" to undo to, so its state is only noted.
  if (noted == notedTransforms.end() || noted->second == now) {
    notedTransforms[transform] = now;
    return;
  }
  // Copied before the next line overwrites the note it comes from.
  const TransformState before = noted->second;
  noted->second = now;
  EditorHistory::Push(new EditorTransformInfo(transform, before));
}

void RecordSelectionTransform(GameObject* object) {
  if (!object) return;
  NoteTransform(&object->transform);
  NoteObject(object);
}

void RecordCreation(GameObject* object) {
  if (object) EditorHistory::Push(new EditorCreationInfo(object));
}

// Call it after the move, as the entry reads the new places from the tree when it is made. The
// entry keeps the pointer in what, not the text, so pass a string literal.
void RecordPlacement(const std::vector<GameObject*>& objects, const std::vector<TreePlace>& before, const char* what) {
  auto* entry = new EditorPlacementInfo(objects, before, what);
  if (!entry->Changed()) {
    delete entry;
    return;
  }
  EditorHistory::Push(entry);
}

void RecordCreation(const std::vector<GameObject*>& objects) {
  if (!objects.empty()) EditorHistory::Push(new EditorCreationInfo(objects));
}

// One line per entry up to and including the current one, for example "[1] [Delete] 3" for a
// deletion of three objects.
std::string HistoryDoneText() {
  std::string text;
  for (int i = 0; i <= EditorHistory::current && i < static_cast<int>(EditorHistory::entries.size()); ++i)
    text += "[" + std::to_string(i) + "] " + EditorHistory::entries[i]->Describe() + "\n";
  return text;
}

// The entries Redo would apply, in the order it would apply them.
std::string HistoryRedoText() {
  std::string text;
  if (EditorHistory::last < 0) return text;
  for (int i = EditorHistory::current + 1; i <= EditorHistory::last; ++i)
    text += "[" + std::to_string(i) + "] " + EditorHistory::entries[i]->Describe() + "\n";
  return text;
}
