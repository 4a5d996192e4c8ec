/*
 * Draws the docked inspector window and, for a game object, the fields for its name, tag, layer,
 * transform and components. The window only forwards to the current InspectorTarget;
 * GameObjectInspector::Draw does the work for one object, and its field helpers OR their focus
 * state into a single active flag that ends up in guiItemActive. Fields write into the object
 * while they are drawn, and the undo step is recorded afterwards, once the edit has ended.
 * Deleting a component takes two stages: the button stores it in pendingComponentDeletion and asks
 * a question, and DeleteComponentCallback removes it when called.
 */
#include "editor/inspectorwindow.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/editorhistory.h"
#include "editor/fileentry.h"
#include "editor/inspectorobject.h"
#include "graphics/renderlayer.h"
#include "objects/addcomponentbyname.h"
#include "objects/component.h"
#include "gamefiles/componentregistry.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "platform/keyboard.h"
#include "system/input.h"

bool showGlobalTransform = false;
bool gizmoKeysEnabled = true;
vec2 editorPivot{0.5f, 0.5f};
bool inspectorTransformRecorded = false;
bool layerChanged = false;
bool addComponentOpen = false;
Component* pendingComponentDeletion = nullptr;

namespace {

bool addingTag = false;
char newTagBuffer[Tag::kEditBufferSize] = {};
char nameBuffer[Tag::kEditBufferSize] = {};
bool addComponentFocused = false;
// Index into componentNameList of the last pick; -1 while nothing is picked.
int addComponentChoice = -1;
ImGuiTextFilter componentFilter;
// Filled from componentShortNames the first time the panel is open. An index into it is also used
// on componentTypeNames, so both lists must keep the same order.
std::vector<const char*> componentNameList;

// NoTreePushOnOpen means an open section pushes nothing, which is why no TreePop follows the
// sections below.
constexpr ImGuiTreeNodeFlags kSectionFlags = ImGuiTreeNodeFlags_DefaultOpen |
                                             ImGuiTreeNodeFlags_NoTreePushOnOpen |
                                             ImGuiTreeNodeFlags_NoAutoOpenOnLog;

// Cuts text that does not fit: with a size of 8, "Inspector" becomes "Inspect" plus the
// terminator. The size must be at least 1, since size - 1 would wrap around at 0.
void CopyToBuffer(char* buffer, size_t size, const std::string& text) {
  std::strncpy(buffer, text.c_str(), size - 1);
  // strncpy writes no terminator when the source fills the whole count, so the last byte is set by
  // hand.
  buffer[size - 1] = '\0';
}

// Shows one of two lines: a text field with OK while addingTag is set, otherwise the list of known
// tags with a "+" button that switches over.
void DrawTagLine(GameObject* object, float checkboxWidth, bool& active) {
  ImGui::Text("Tag        ");
  ImGui::SameLine();
  // A negative width leaves that many pixels free at the right edge: a checkbox 20 wide keeps 41
  // pixels for the button that follows.
  ImGui::PushItemWidth(-(2.0f * checkboxWidth + 1.0f));
  if (addingTag) {
    ImGui::InputText("##TagString", newTagBuffer, sizeof newTagBuffer);
    active |= ImGui::IsItemActive();
    ImGui::SameLine();
    const bool confirmed = ImGui::Button("OK##ConfirmTag");
    if (confirmed || (inputHasFocus && Input::IsKeyReleased(Platform::kVkReturn))) {
      addingTag = false;
      // An empty buffer falls back to "None", so confirming without typing does not give the
      // object an empty tag.
      object->tag = newTagBuffer[0] ? std::string(newTagBuffer) : std::string("None");
      object->tag.Register();
    }
    ImGui::PopItemWidth();
    return;
  }
  if (ImGui::BeginCombo("##Tags", object->tag.Label().c_str())) {
    for (size_t i = 0; i < knownTags.size(); ++i) {
      const bool selected = knownTags[i].name == object->tag.name;
      // ImGui derives the item ID from the whole label but shows only the part before "##", so the
      // index keeps two entries with equal labels apart.
      std::string label = knownTags[i].Label() + "##tag" + std::to_string(i);
      if (ImGui::Selectable(label.c_str(), selected)) object->tag = knownTags[i];
      if (selected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  active |= ImGui::IsItemActive();
  ImGui::PopItemWidth();
  ImGui::SameLine();
  if (ImGui::Button("+##AddTag", ImVec2(checkboxWidth, 0))) {
    addingTag = true;
    newTagBuffer[0] = '\0';
  }
}

// Edits copies of the values and writes them back only when a field changed, so just drawing the
// section leaves the transform alone.
void DrawTransformSection(GameObject* object, bool& active) {
  Transform& transform = object->transform;
  const char* title = showGlobalTransform ? "Transform" : "Local Transform";
  // The ID stays "Transform" while the visible title switches, so the section keeps its open or
  // closed state when Show Global is toggled.
  if (!ImGui::TreeNodeEx("Transform", kSectionFlags, "%s", title)) return;
  ImGui::Checkbox("Show Global", &showGlobalTransform);
  ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.4f);
  // Read after the checkbox, so the fields and the write-back below agree on global or local
  // within the same frame.
  vec2 position = showGlobalTransform ? transform.globalPosition : transform.localPosition;
  float rotation = showGlobalTransform ? transform.globalRotation : transform.localRotation;
  vec2 scale = showGlobalTransform ? transform.globalScale : transform.localScale;
  bool changed = false;
  // Minimum and maximum are both 0, which ImGui takes as no limits. IsItemActive refers to the
  // last item, so it has to be asked right after DragFloat.
  auto drag = [&](const char* label, const char* id, float& value, float speed) {
    ImGui::Text("%s", label);
    ImGui::SameLine();
    const bool edited = ImGui::DragFloat(id, &value, speed, 0.0f, 0.0f, "%.3f");
    active |= ImGui::IsItemActive();
    return edited;
  };
  ImGui::Text("Position");
  changed |= drag("X", "##PositionValueX", position.x, 0.1f);
  ImGui::SameLine();
  changed |= drag("Y", "##PositionValueY", position.y, 0.1f);
  ImGui::Text("Rotation");
  changed |= drag("X", "##RotationValueX", rotation, 0.1f);
  ImGui::Text("Scale");
  changed |= drag("X", "##ScaleValueX", scale.x, 0.1f);
  ImGui::SameLine();
  changed |= drag("Y", "##ScaleValueY", scale.y, 0.1f);
  ImGui::Text("Pivot");
  // The pivot is editor state and not part of the transform, so its result is left out of changed.
  drag("X", "##PivotValueX", editorPivot.x, 0.005f);
  drag("Y", "##PivotValueY", editorPivot.y, 0.005f);
  ImGui::PopItemWidth();
  if (changed) {
    inspectorTransformRecorded = false;
    // All three parts are written back even if one was edited; the others still hold the values
    // read above. Propagation and TransformChanged come last because they have to see the new
    // values.
    if (showGlobalTransform) {
      transform.SetPosition(position);
      transform.SetRotation(rotation);
      transform.SetScale(scale);
    } else {
      transform.SetLocalPosition(position);
      transform.SetLocalRotation(rotation);
      transform.SetLocalScale(scale);
    }
    transform.PropagatePosition();
    transform.PropagateRotation();
    transform.PropagateScale();
    object->TransformChanged();
  }
}

// Adds a component in two ways: a source file dropped on the button, or a pick from the filtered
// list that the button opens and closes.
void DrawAddComponent(GameObject* object, bool& active) {
  ImGui::SetCursorPosX(30.0f);
  if (ImGui::Button("Add Component", ImVec2(ImGui::GetWindowWidth() - 60.0f, 0))) {
    addComponentOpen = !addComponentOpen;
    // Each toggle starts the panel afresh: no choice, an empty filter, and the keyboard focus to
    // be given again.
    addComponentChoice = -1;
    addComponentFocused = false;
    componentFilter.Clear();
  }
  if (ImGui::BeginDragDropTarget()) {
    // AcceptBeforeDelivery returns the payload while the file is still hovering, so IsDelivery has
    // to be checked before anything is added. Until the drop, only the object's name is shown as a
    // hint.
    if (const ImGuiPayload* payload =
            ImGui::AcceptDragDropPayload("FILE", ImGuiDragDropFlags_AcceptBeforeDelivery)) {
      if (payload->IsDelivery()) {
        // The payload carries a pointer to the FileEntry rather than the entry itself, hence the
        // pointer to a pointer.
        const FileEntry* entry = *static_cast<FileEntry* const*>(payload->Data);
        if (entry && entry->type == FileType::Source) {
          auto found = componentFileMap.find(entry->name);
          if (found != componentFileMap.end()) AddComponentByName(found->second, object);
        }
      }
      ImGui::SameLine();
      ImGui::TextUnformatted(object->name.c_str());
    }
    ImGui::EndDragDropTarget();
  }
  if (!addComponentOpen) return;
  if (componentNameList.empty()) componentNameList = componentShortNames;
  ImGui::PushItemWidth(-1);
  // SetKeyboardFocusHere acts on the next item, so it must precede the filter field. The flag
  // limits it to one frame; otherwise the field would take the focus back on every draw.
  if (!addComponentFocused) {
    ImGui::SetKeyboardFocusHere();
    addComponentFocused = true;
  }
  componentFilter.Draw("##ComponentFilter");
  active |= ImGui::IsItemActive();
  if (ImGui::BeginCombo("##Components", "")) {
    for (size_t i = 0; i < componentNameList.size(); ++i) {
      if (!componentFilter.PassFilter(componentNameList[i])) continue;
      if (ImGui::Selectable(componentNameList[i], addComponentChoice == static_cast<int>(i))) {
        addComponentChoice = static_cast<int>(i);
        // Closes the panel from the next frame on; this frame still finishes the loop and must
        // reach EndCombo.
        addComponentOpen = false;
        if (i < componentTypeNames.size()) AddComponentByName(componentTypeNames[i], object);
      }
    }
    ImGui::EndCombo();
  }
  ImGui::PopItemWidth();
}

// Moves the object between render layers after layerID was edited. Going from 2 to 5, it is
// removed from layer 2, which only registeredLayerID still remembers, and registeredLayerID then
// becomes 5.
void FollowLayerChange(GameObject* object) {
  if (!layerChanged || !object->renderer) return;
  layerChanged = false;
  RenderManager::RemoveObjectFromLayer(object, object->registeredLayerID);
  RenderManager::SyncLayerOrder(object);
  object->registeredLayerID = object->layerID;
  RenderManager::SortLayers();
}

}  // namespace

EditorInspectorWindow::EditorInspectorWindow()
    : EditorWindow("Inspector", true, true, kDockedWindowFlags) {
  InspectorTitle = "Inspector";
}

EditorInspectorWindow::~EditorInspectorWindow() { pendingComponentDeletion = nullptr; }

void EditorInspectorWindow::Draw() {
  // A one-time request: the flag is cleared at once so the user can scroll again afterwards.
  if (InspectorScrollToTop) {
    ImGui::SetScrollY(0.0f);
    InspectorScrollToTop = false;
  }
  if (InspectorTarget) InspectorTarget->Draw();
}

std::string EditorInspectorWindow::GetName() const { return InspectorTitle; }

// "class Mover" gives "Mover"; a name without a blank is returned whole.
std::string ComponentHeaderText(const std::string& typeName) {
  const size_t blank = typeName.find(' ');
  return blank == std::string::npos ? typeName : typeName.substr(blank + 1);
}

namespace GameObjectInspector {

void Draw(GameObject* object) {
  if (!object) return;
  bool active = false;
  ImGui::Text("IsActive");
  ImGui::SameLine();
  if (ImGui::Checkbox("##isActive", &object->isActiveSelf)) {
    object->SetActive(object->isActiveSelf, false);
  }
  // Measured directly after the checkbox, because the size belongs to the last item drawn; the tag
  // line uses it for spacing.
  const float checkboxWidth = ImGui::GetItemRectSize().x;

  ImGui::Text("Name    ");
  ImGui::SameLine();
  // The buffer is shared by all inspected objects, so it is refilled from the object on each draw
  // before the field reads it.
  CopyToBuffer(nameBuffer, sizeof nameBuffer, object->name);
  ImGui::InputText("##Name", nameBuffer, sizeof nameBuffer);
  // False exactly while the name field is active, and true again on the first draw after it is
  // left.
  gizmoKeysEnabled = !ImGui::IsItemActive();
  active |= ImGui::IsItemActive();
  object->name = nameBuffer;

  DrawTagLine(object, checkboxWidth, active);

  ImGui::Text("LayerID  ");
  ImGui::SameLine();
  if (ImGui::InputInt("##layerid", &object->layerID, 1, 100)) layerChanged = true;
  active |= ImGui::IsItemActive();

  ImGui::Separator();
  DrawTransformSection(object, active);
  ImGui::Separator();
  // Indexed: a component's inspector may add components to this object.
  for (size_t i = 0; i < object->components.size(); ++i) DrawComponentList(object->components[i]);
  DrawAddComponent(object, active);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 200.0f);
  FollowLayerChange(object);
  guiItemActive |= active;
  // An edit ends when ImGui's active item does: its own frame-by-frame state, which sees a
  // release however few frames the editor draws (the key arrays change every fixed step).
  const ImGuiContext& gui = *ImGui::GetCurrentContext();
  // Going from no active item to field A records nothing; going from A to none, or from A straight
  // to field B, records the edit made in A.
  if (gui.ActiveIdPreviousFrame != 0 && gui.ActiveId != gui.ActiveIdPreviousFrame) RecordObjectEdit(object);
  else if (ImGui::GetIO().MouseReleased[0]) RecordObjectEdit(object);  // a file dropped on a field
}

}  // namespace GameObjectInspector

void DrawComponentList(Component* component) {
  ImGui::Separator();
  // The suffix must be set before the component's fields are drawn and cleared after them: several
  // reference fields draw nothing while it is empty.
  SetInspectorIdSuffix(component->typeName);
  const std::string header = ComponentHeaderText(component->typeName);
  if (InspectBool("", component->enabled)) component->OnInspectorChanged();
  ImGui::SameLine();
  const std::string nodeId = "##node" + component->typeName;
  if (ImGui::TreeNodeEx(nodeId.c_str(), kSectionFlags, "%s", header.c_str())) {
    component->DrawInspector();
    ImGui::PushItemWidth(-1);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(1, 0, 0, 1));
    // The part after "##" is not shown, but keeps the Delete buttons of different component types
    // apart.
    const std::string deleteLabel = "Delete##" + header;
    if (ImGui::Button(deleteLabel.c_str())) {
      pendingComponentDeletion = component;
      AskChoice("Choice", "Are you sure?", DeleteComponentCallback);
    }
    ImGui::PopStyleColor();
    ImGui::PopItemWidth();
  }
  ImGui::Separator();
  inspectorIdSuffix.clear();
}

// Takes the pending pointer and clears it first, so a second call finds nothing to delete. It also
// returns early if the component has no owner.
void DeleteComponentCallback() {
  Component* pending = pendingComponentDeletion;
  pendingComponentDeletion = nullptr;
  if (!pending || !pending->owner) return;
  GameObject* owner = pending->owner;
  RecordObjectEdit(owner);  // an edit not recorded yet is its own step
  // Taken before the erase, while the text after it is taken once the component is gone, so the
  // two differ by this deletion.
  const std::string before = ObjectStateText(*owner);
  ComponentList& list = owner->components;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->typeName == pending->typeName) {
      // Copied out first, since erase invalidates the iterator. That is also why the function
      // returns from inside the loop instead of going on.
      Component* doomed = *it;
      list.erase(it);
      ++GameObject::componentListChanges;
      // Must run before the delete, while the pointer still refers to a live component.
      ForgetEditorPointersTo(doomed);
      delete doomed;
      // One step of the history: undo makes the component again with its values.
      EditorHistory::Push(new EditorObjectInfo(owner, before, ObjectStateText(*owner)));
      NoteObject(owner);
      return;
    }
  }
}
