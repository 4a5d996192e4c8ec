/*
 * Draws the open scene as a tree and turns clicks, drops, shortcuts and menu choices into edits of
 * it. Draw walks the nodes recursively; each node is a drag source unless it is the root, and
 * accepts drops on itself or in a thin gap beside it. A drop moves the whole movable selection or
 * places a copy of a prefab, and the change is then recorded for the history. Update runs before
 * the Draw that uses its note of a mouse release.
 */
#include "editor/editorhierarchywindow.h"

#include <imgui.h>

#include <string>

#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/fileentry.h"
#include "editor/scenechanges.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/keyboard.h"
#include "system/input.h"

// Set by Update and cleared at the end of Draw, so that one release is seen by every node of a
// single pass.
bool hierarchyMouseReleased = false;
GameObject* hierarchyPressedObject = nullptr;

namespace {

constexpr unsigned int kBlack = 0xFF000000;
constexpr unsigned int kGrey = 0xFF808080;

// Whether the node is the object or lies below it.
bool IsWithin(GameObject* node, GameObject* object) {
  for (Transform* t = &node->transform; t; t = t->parent)
    if (t->owner == object) return true;
  return false;
}

// A detached object has no parent to switch it off, so its own flag decides again, and the objects
// below it follow.
void FollowActiveFlags(GameObject* object) {
  object->isActive = object->isActiveSelf;
  for (Transform* child : object->transform.children) child->owner->SetActive(object->isActive, false);
}

// What a drag of the selection moves: objects in the open scene, never its root.
std::vector<GameObject*> MovableSelection() {
  std::vector<GameObject*> movable;
  for (GameObject* object : EditorSelection::objects)
    if (object->transform.parent && InOpenScene(object)) movable.push_back(object);
  return movable;
}

// Null when the prefab can't be found or has no root; the callers then change nothing.
GameObject* PrefabCopy(const std::string& path) {
  Prefab* prefab = GameObjectUtility::GetPrefab(path);
  if (!prefab || !prefab->root) return nullptr;
  return GameObject::Instantiate(prefab->root);
}

// The flag makes ImGui hand over the payload while it still hovers, so the delivery test is what
// limits the action to the release of the button.
GameObject* DeliveredObject() {
  const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("GAMEOBJECT", ImGuiDragDropFlags_AcceptBeforeDelivery);
  if (!payload || !payload->IsDelivery()) return nullptr;
  return *static_cast<GameObject* const*>(payload->Data);
}

const FileEntry* DeliveredFile() {
  const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("FILE", ImGuiDragDropFlags_AcceptBeforeDelivery);
  if (!payload || !payload->IsDelivery()) return nullptr;
  return *static_cast<FileEntry* const*>(payload->Data);
}

void AcceptNodeDrops(GameObject* object) {
  if (!ImGui::BeginDragDropTarget()) return;
  // The dragged object only signals the drop. What moves is the selection, which
  // BeginGameObjectDrag has made sure contains it.
  if (DeliveredObject()) ReparentSelectionOnto(object);
  if (const FileEntry* file = DeliveredFile()) InstantiatePrefabUnder(object, file->path);
  ImGui::EndDragDropTarget();
}

void DrawGap(const std::string& id, GameObject* object, int index, bool first) {
  // ImGui does not accept a button of zero width, so the gap is at least 1 wide even in a very
  // narrow window.
  ImGui::InvisibleButton(id.c_str(), ImVec2(ImGui::GetContentRegionAvail().x > 1 ? ImGui::GetContentRegionAvail().x : 1, 3));
  if (!ImGui::BeginDragDropTarget()) return;
  if (DeliveredObject()) first ? InsertSelectionFirst(object) : InsertSelectionAfter(object, index);
  if (const FileEntry* file = DeliveredFile())
    first ? InstantiatePrefabFirst(object, file->path) : InstantiatePrefabAfter(object, index, file->path);
  ImGui::EndDragDropTarget();
}

}  // namespace

void DragWidget::BeginGameObjectDrag(GameObject* object) {
  if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left, 2.0f)) return;
  if (!ImGui::BeginDragDropSource()) return;
  // ImGui copies the pointer, not the object, so the object has to live until the drop.
  ImGui::SetDragDropPayload("GAMEOBJECT", &object, sizeof object);
  // Dragging an unselected object selects it alone; dragging a selected one keeps the others with
  // it.
  if (!object->isSelected) {
    EditorSelection::Clear();
    EditorSelection::Select(object);
  }
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(object->name.c_str());
  ImGui::EndTooltip();
  ImGui::EndDragDropSource();
}

void ReparentSelectionOnto(GameObject* node) {
  const std::vector<GameObject*> moved = MovableSelection();
  // The places must be read before the first detach, since RecordPlacement needs to know where the
  // objects were.
  const std::vector<TreePlace> before = PlacesOf(moved);
  for (GameObject* object : moved) {
    // An object put below itself would form a loop cut off from the tree. The move ends at such an
    // object; those moved before it stay moved and are recorded.
    if (IsWithin(node, object)) break;
    DetachFromParent(object);
    node->transform.AddChild(object);
  }
  RecordPlacement(moved, before, "Reparent");
}

void InsertSelectionAfter(GameObject* node, int index) {
  Transform* newParent = node->transform.parent;
  if (!newParent) return;
  const std::vector<GameObject*> moved = MovableSelection();
  const std::vector<TreePlace> before = PlacesOf(moved);
  for (GameObject* object : moved) {
    if (IsWithin(newParent->owner, object)) break;
    // The old position has to be found before the detach, which changes the parent's list.
    int oldPosition = -1;
    for (size_t i = 0; i < newParent->children.size(); ++i)
      if (newParent->children[i]->owner->uID == object->uID) oldPosition = static_cast<int>(i);
    DetachFromParent(object);
    FollowActiveFlags(object);
    // Index is the place of the node, or of the object inserted last. In A B C D with a drop after
    // B (1), D comes from behind, so it goes in at 2: A B D C. A comes from in front, and its
    // removal has already moved B down to 0, so it goes in at 1: B A C D.
    if (oldPosition < 0 || oldPosition > index) ++index;
    newParent->InsertChild(object, static_cast<size_t>(index));
  }
  RecordPlacement(moved, before, "Reorder");
}

void InsertSelectionFirst(GameObject* node) {
  const std::vector<GameObject*> moved = MovableSelection();
  const std::vector<TreePlace> before = PlacesOf(moved);
  for (GameObject* object : moved) {
    if (IsWithin(node, object)) break;
    DetachFromParent(object);
    FollowActiveFlags(object);
    node->transform.InsertChild(object, 0);
    RenderManager::SyncLayerOrder(object);
  }
  RecordPlacement(moved, before, "Reorder");
}

void InstantiatePrefabUnder(GameObject* node, const std::string& path) {
  GameObject* copy = PrefabCopy(path);
  if (!copy) return;
  node->transform.AddChild(copy);
  RenderManager::SyncLayerOrder(copy);
  RecordCreation(copy);
}

void InstantiatePrefabAfter(GameObject* node, int index, const std::string& path) {
  // The root has no siblings, so nothing can be placed after it.
  if (!node->transform.parent) return;
  GameObject* copy = PrefabCopy(path);
  if (!copy) return;
  node->transform.parent->InsertChild(copy, static_cast<size_t>(index + 1));
  RenderManager::SyncLayerOrder(copy);
  RecordCreation(copy);
}

// The node is the parent here: the copy becomes its first child, not its sibling.
void InstantiatePrefabFirst(GameObject* node, const std::string& path) {
  GameObject* copy = PrefabCopy(path);
  if (!copy) return;
  node->transform.InsertChild(copy, 0);
  RenderManager::SyncLayerOrder(copy);
  RecordCreation(copy);
}

EditorHierarchyWindow::EditorHierarchyWindow()
    : EditorWindow("Hierarchy", true, true, kDockedWindowFlags) {
  // The style belongs to the ImGui context, so it can be set only when there is one.
  if (ImGui::GetCurrentContext()) ImGui::GetStyle().IndentSpacing = 10.0f;
  ClipboardMode = ClipboardIdle;
}

EditorHierarchyWindow::~EditorHierarchyWindow() {
  // In these two modes the clipboard's objects are destroyed along with the window; in other modes
  // the list is just emptied.
  if (ClipboardMode == ClipboardCut || ClipboardMode == ClipboardCopied)
    for (GameObject* object : EditorClipboard) GameObject::Destroy(object);
  EditorClipboard.clear();
  EditorSelection::Clear();
}

void EditorHierarchyWindow::Update() {
  // While a widget is active, as when text is typed, the shortcuts must not change the scene. One
  // of copy, cut and paste runs per step, in that order; delete is tested apart from them.
  if (!guiItemActive) {
    if (copyRequested) CopySelection();
    else if (cutRequested) CutSelection();
    else if (pasteRequested) PasteClipboard();
    if (deleteRequested) DeleteSelection();
  }
  if (inputHasFocus && Input::IsKeyReleased(Platform::kVkLeftButton)) hierarchyMouseReleased = true;
}

void EditorHierarchyWindow::Draw() {
  if (ImGui::BeginPopupContextWindow("Scene")) {
    if (ImGui::MenuItem("Copy", "CTRL+C")) CopySelection();
    if (ImGui::MenuItem("Cut", "CTRL+X")) CutSelection();
    if (ClipboardMode == ClipboardCopied || ClipboardMode == ClipboardCut) {
      if (ImGui::MenuItem("Paste", "CTRL+V")) PasteClipboard();
    } else {
      ImGui::TextDisabled("Paste");
    }
    if (ImGui::MenuItem("Delete")) DeleteSelection();
    ImGui::Separator();
    if (ImGui::MenuItem("Create Empty GameObject")) CreateEmptyGameObject();
    ImGui::EndPopup();
  }
  if (currentScene && currentScene->root) {
    // True comes back only for an open node with children, so a closed or childless root gets no
    // second separator.
    if (DrawHierarchyNode(&currentScene->root->transform, 0, kBlack, true)) ImGui::Separator();
  }
  hierarchyMouseReleased = false;
}

bool DrawHierarchyNode(Transform* transform, int index, unsigned int colour, bool isRoot) {
  GameObject* object = transform->owner;
  // Grey passes down: everything below an inactive object is drawn grey, whatever its own flag
  // says.
  const unsigned int nodeColour = (colour == kGrey || !object->isActive) ? kGrey : kBlack;
  // ImGui shows the part before "##" but uses the whole text as the identifier, so objects of the
  // same name stay distinct.
  const std::string label = object->name + "##" + std::to_string(object->uID);
  const std::string gapId = "##" + std::to_string(object->uID);
  if (transform->children.empty()) {
    ImGui::Indent(24.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, nodeColour);
    const bool clicked = ImGui::Selectable(label.c_str(), object->isSelected);
    ImGui::PopStyleColor();
    if (!isRoot) DragWidget::BeginGameObjectDrag(object);
    AcceptNodeDrops(object);
    if (clicked) SelectFromHierarchy(object, isRoot);
    ImGui::Unindent(24.0f);
    if (isRoot) ImGui::Separator();
    DrawGap(gapId, object, index, false);
    return false;
  }
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow;
  if (object->isSelected) flags |= ImGuiTreeNodeFlags_Selected;
  ImGui::PushStyleColor(ImGuiCol_Text, nodeColour);
  const bool open = ImGui::TreeNodeEx(label.c_str(), flags);
  ImGui::PopStyleColor();
  if (!isRoot) DragWidget::BeginGameObjectDrag(object);
  AcceptNodeDrops(object);
  // Tested before a new press is noted below, so a press is matched with the release reported for
  // a later Draw.
  if (hierarchyMouseReleased && hierarchyPressedObject == object) {
    SelectFromHierarchy(object, isRoot);
    hierarchyPressedObject = nullptr;
  }
  if (ImGui::IsItemClicked()) hierarchyPressedObject = object;
  if (isRoot) ImGui::Separator();
  else DrawGap(gapId, object, index, false);
  if (!open) return false;
  // The gap above the first child, where a drop makes the selection or prefab the node's first
  // child. The gaps below the children cover the other places.
  DrawGap("##top" + std::to_string(object->uID), object, 0, true);
  ImGui::Indent(1.0f);
  // Indexed: a drop in this frame may change the children.
  for (size_t i = 0; i < transform->children.size(); ++i)
    DrawHierarchyNode(transform->children[i], static_cast<int>(i), nodeColour, false);
  ImGui::Unindent(1.0f);
  ImGui::TreePop();
  ImGui::Unindent(1.0f);
  return true;
}
