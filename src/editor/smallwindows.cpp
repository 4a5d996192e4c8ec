/*
 * Draws the editor's small windows and carries out what their buttons and drops ask for. The
 * widgets are built anew in each Draw, so what must last between frames lives in members such as
 * sceneName_ or in the editor's globals. The two naming windows close once StartNewScene or
 * StartSaveAs returns true; the work itself may still wait in the callback of a question. The
 * scene manager edits editorSceneList directly, and the configuration is written only after the
 * Export question. Over the scene view, panning happens in Update, while zoom and prefab drops
 * happen in Draw.
 */
#include "editor/smallwindows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstring>

#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "editor/fileentry.h"
#include "editor/inspectorobject.h"
#include "editor/referencefields.h"
#include "editor/scenechanges.h"
#include "platform/files.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/traversal.h"
#include "platform/keyboard.h"
#include "system/input.h"

namespace {
// Refilled from sceneName_ at the start of each Draw, so it carries no state of its own.
char newSceneNameBuffer[1024] = {};

// The fallback sizes keep the divisions in BackgroundWindow::Update away from zero.
float ClientWidth() { return editorClientWidth > 0 ? static_cast<float>(editorClientWidth) : 1280.0f; }
float ClientHeight() { return editorClientHeight > 0 ? static_cast<float>(editorClientHeight) : 720.0f; }

// Finds ".scn" at any place in the path, in lower case only.
bool IsScenePath(const FileEntry& file) { return file.path.find(".scn") != std::string::npos; }

// The target is the widget drawn just before, so the call must follow that widget directly.
const FileEntry* SceneDrop() { return AcceptFileDropOnLastItem(""); }

// A dropped prefab stands where the pointer let it go, on the grid while Shift snaps (as the gizmo).
void PlaceAtPointer(GameObject* copy) {
  vec2 cursor{static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  vec2 world = Input::ScreenToWorld(cursor);
  // Rounds to the nearest grid crossing: with cells of 32, x = 50 gives 1.5625, rounded to 2, so
  // 64. A cell size of zero would divide by zero, hence the two tests.
  if (ImGui::GetIO().KeyShift && gridCellSize.x > 0.0f && gridCellSize.y > 0.0f) {
    world.x = std::round(world.x / gridCellSize.x) * gridCellSize.x;
    world.y = std::round(world.y / gridCellSize.y) * gridCellSize.y;
  }
  copy->transform.SetPosition(world);
}

void InstantiateDroppedPrefab() {
  // The flag hands the payload over without waiting for ImGui's own delivery. Draw calls this only
  // in the frame the left button is released, so one drop makes one copy.
  const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("FILE", ImGuiDragDropFlags_AcceptBeforeDelivery);
  // The payload holds a pointer to the entry, not the entry itself; the size is tested before it
  // is read as one.
  if (!payload || payload->DataSize != sizeof(FileEntry*)) return;
  const FileEntry* file = *static_cast<FileEntry* const*>(payload->Data);
  if (!file || file->type != FileType::Prefab || !currentScene || !currentScene->root) return;
  Prefab* prefab = GameObjectUtility::GetPrefab(file->path);
  if (!prefab || !prefab->root) return;
  GameObject* copy = GameObject::Instantiate(prefab->root);
  currentScene->root->transform.AddChild(copy);
  PlaceAtPointer(copy);
  RenderManager::SyncLayerOrder(copy);
  EditorSelection::Select(copy);
  EditorSelection::primary = copy;
  SetInspectorTarget(new InspectorObject::Model<GameObject>(copy));
  // Recorded last, when the copy already has its parent and its position.
  RecordCreation(copy);
}

}  // namespace

BackgroundWindow::BackgroundWindow() : EditorWindow("Background", true, true, kBackgroundWindowFlags) {}

// The button must be down in this step and the one before, so the step in which it is first
// pressed does not move the camera.
void BackgroundWindow::Update() {
  if (!inputHasFocus || !Input::IsDown(currentKeys, Platform::kVkMiddleButton) ||
      !Input::IsDown(previousKeys, Platform::kVkMiddleButton))
    return;
  // Turns pixels into units of a 1280 by 720 view: 30 pixels in a client area 1920 wide become 20
  // units. At zoom 2 the camera then moves by 10.
  panDelta_ = {static_cast<float>(cursorPosition.x - previousCursorPosition.x) / ClientWidth() * 1280.0f,
               static_cast<float>(cursorPosition.y - previousCursorPosition.y) / ClientHeight() * 720.0f};
  Camera::SetPosition(Camera::position.x + panDelta_.x / Camera::zoom,
                      Camera::position.y - panDelta_.y / Camera::zoom, Camera::position.z);
}

void BackgroundWindow::Draw() {
  // A question box hides what is behind it from the pointer: the wheel is the box's, not the scene's.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) || ImGui::GetTopMostPopupModal()) return;
  const ImGuiIO& io = ImGui::GetIO();
  // The step grows with the zoom: one wheel notch passes 0.2 at zoom 1 and 0.4 at zoom 2.
  if (io.MouseWheel != 0.0f) Camera::Zoom(Camera::zoom / 5.0f * io.MouseWheel);
  // The payload exists only during a drag, so releasing an ordinary click creates nothing.
  if (io.MouseReleased[0] && ImGui::GetDragDropPayload() != nullptr) InstantiateDroppedPrefab();
}

EditorDebugWindow::EditorDebugWindow() : EditorWindow("Debug Console", true, true, kDockedWindowFlags) {}

void EditorDebugWindow::Draw() {
  if (debugConsoleDropped > 0)
    ImGui::TextDisabled("(%zu older lines dropped)", debugConsoleDropped);
  // Only the lines in view are laid out: the console may hold thousands.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(debugConsoleLog.size()));
  while (clipper.Step())
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
      ImGui::TextUnformatted(debugConsoleLog[static_cast<size_t>(i)].c_str());
  // Follows new lines only while the view is within 20 pixels of the end; a user who has scrolled
  // up to read stays there.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 20.0f) ImGui::SetScrollHereY(1.0f);
}

EditorSceneWindow::EditorSceneWindow() : EditorWindow("Scene", true, true, kDockedWindowFlags) {}

EditorPreferenceWindow::EditorPreferenceWindow() : EditorPopupWindow("Preferences", true, kResizeWindowFlags) {}

void EditorPreferenceWindow::Draw() {
  if (ImGui::TreeNode("Camera Preferences")) {
    // Edited in a copy, so that a change goes through SetPosition and z keeps its value.
    float position[2] = {Camera::position.x, Camera::position.y};
    if (ImGui::DragFloat2("Position", position, 1.0f))
      Camera::SetPosition(position[0], position[1], Camera::position.z);
    // The upper limit is one full turn in radians.
    ImGui::DragFloat("Rotation", &Camera::roll, 0.01f, 0.0f, 6.2831855f, "%.3f");
    // The limits of 0.1 and 5 bind dragging but not a typed number. The copy lets a typed 0 be
    // dropped, as the pan divides by the zoom.
    zoomEdit_ = Camera::zoom;
    ImGui::DragFloat("Zoom", &zoomEdit_, 0.01f, 0.1f, 5.0f, "%.3f");
    if (zoomEdit_ != 0.0f) Camera::zoom = zoomEdit_;
    ImGui::TreePop();
  }
  // Stands outside the tree node, so it runs each frame the window is drawn, even with the camera
  // section folded.
  Camera::Update();
  if (ImGui::TreeNode("Grid Preferences")) {
    ImGui::Checkbox("Draw Grid", &drawGrid);
    ImGui::SameLine();
    ImGui::ColorEdit4("Grid Colour", &gridColour.x, ImGuiColorEditFlags_NoInputs);
    ImGui::Text("Grid Size");
    ImGui::DragFloat("X", &gridCellSize.x, 8.0f, 8.0f, 512.0f, "%.3f");
    ImGui::DragFloat("Y", &gridCellSize.y, 8.0f, 8.0f, 512.0f, "%.3f");
    ImGui::TreePop();
  }
  if (ImGui::TreeNode("Debug Preferences")) {
    ImGui::Checkbox("Show Colliders", &showColliders);
    ImGui::TreePop();
  }
}

EditorNewSceneWindow::EditorNewSceneWindow() : EditorPopupWindow("New Scene Window", true, kResizeWindowFlags) {}

void EditorNewSceneWindow::Draw() {
  // strncpy writes no terminator when the name fills the limit, so the next line sets the last
  // byte itself.
  std::strncpy(newSceneNameBuffer, sceneName_.c_str(), sizeof newSceneNameBuffer - 1);
  newSceneNameBuffer[sizeof newSceneNameBuffer - 1] = '\0';
  ImGui::Text("Input Scene Name");
  ImGui::PushItemWidth(-1);
  ImGui::InputText("##namefield", newSceneNameBuffer, sizeof newSceneNameBuffer);
  ImGui::PopItemWidth();
  sceneName_ = newSceneNameBuffer;
  const float width = ImGui::GetWindowWidth() * 0.4f;
  // StartNewScene runs only on a click. When it refuses the name, the window stays open with the
  // text still there to correct.
  if (ImGui::Button("OK", ImVec2(width, 0)) && StartNewScene(sceneName_)) {
    sceneName_.clear();
    Close();
  }
  ImGui::SameLine();
  if (ImGui::Button("CANCEL", ImVec2(width, 0))) Close();
}

// True means the request was accepted, not that the scene exists: a question may still be open,
// and cancelling it makes no scene.
bool StartNewScene(const std::string& name) {
  if (!IsNewSceneName(name)) {
    ShowEditorError("New Scene", "\"" + name + "\" cannot name a scene: it may not hold \\, / or \"..\".", "OK");
    return false;
  }
  const bool exists = Platform::FileExists(NewScenePath(name));
  // Captures by value, because the questions can be answered long after this function has
  // returned. The question about replacing comes first, the one about unsaved changes second.
  auto create = [name, exists] { SceneChanges::Guard([name, exists] { NewScene(name, exists); }); };
  if (exists) {
    // Replacing is the answer that loses a file, so it is not the default.
    AskChoice("New Scene", "A scene named \"" + name + "\" exists. Replace it with an empty scene when saved?",
              create, nullptr, true);
    return true;
  }
  create();
  return true;
}

EditorSaveAsWindow::EditorSaveAsWindow() : EditorPopupWindow("Save Scene As", true, kResizeWindowFlags) {}

void EditorSaveAsWindow::Draw() {
  char buffer[256] = {};
  // Names are cut to 255 bytes; the zeroed buffer supplies the terminator.
  std::strncpy(buffer, sceneName_.c_str(), sizeof buffer - 1);
  ImGui::Text("Scene name (saved in Resource Files\\Scenes)");
  ImGui::PushItemWidth(-1);
  // Gives the focus to the next widget, so it must come before the InputText.
  if (!wasOpen_ || ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  const bool entered = ImGui::InputText("##saveasname", buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue);
  if (ImGui::IsItemActive()) guiItemActive = true;
  ImGui::PopItemWidth();
  sceneName_ = buffer;
  const float width = ImGui::GetWindowWidth() * 0.4f;
  // The button is tested before entered: the other way round, it would not be drawn in the frame
  // Enter is pressed.
  if ((ImGui::Button("Save", ImVec2(width, 0)) || entered) && StartSaveAs(sceneName_)) Close();
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(width, 0))) Close();
}

// True means the window may close, not that the file was written; SaveAs shows its own reason when
// it fails.
bool StartSaveAs(const std::string& name) {
  if (!IsNewSceneName(name) || name.empty()) {
    ShowEditorError("Save Scene As", "\"" + name + "\" cannot name a scene: it may not hold \\, / or \"..\".", "OK");
    return false;
  }
  // Saving under the scene's present path replaces only its own file, so nothing is asked.
  if (currentScene && NewScenePath(name) != currentScene->path && Platform::FileExists(NewScenePath(name))) {
    AskChoice("Save Scene As", "A scene named \"" + name + "\" exists. Replace it with this scene?",
              [name] { SceneChanges::SaveAs(name); }, nullptr, true);
    return true;
  }
  SceneChanges::SaveAs(name);
  return true;
}

bool InsertSceneAtTop(const FileEntry& file) {
  if (!IsScenePath(file)) return false;
  editorSceneList.insert(editorSceneList.begin(), file.path);
  return true;
}

// Index must name an existing row: with A, B, C, index 1 puts the file between B and C.
bool InsertSceneAfter(const FileEntry& file, int index) {
  if (!IsScenePath(file) || index < 0 || static_cast<size_t>(index) >= editorSceneList.size()) return false;
  editorSceneList.insert(editorSceneList.begin() + index + 1, file.path);
  return true;
}

bool AppendScene(const FileEntry& file) {
  if (!IsScenePath(file)) return false;
  editorSceneList.push_back(file.path);
  return true;
}

void ExportSceneConfigCallback() {
  // The game cannot start on an empty list.
  if (editorSceneList.empty()) {
    ShowEditorError("", "The scene list is empty: the game needs at least one scene. Nothing was exported.", "Close");
    return;
  }
  if (!ExportSceneConfig()) {
    ShowEditorError("", std::string("The scene configuration could not be written to ") + kSceneConfigPath +
                            "; it keeps what it held.", "Close");
    return;
  }
  ShowEditorError("", "Scene Configuration Exported!", "Close");
}

EditorSceneManagerWindow::EditorSceneManagerWindow()
    : EditorPopupWindow("Scene Manager", true, kResizeWindowFlags) {}

void EditorSceneManagerWindow::Draw() {
  const float width = ImGui::GetWindowWidth() * 0.9f;
  if (editorSceneList.empty()) ImGui::Text("Drag and drop scene file here!");
  else ImGui::InvisibleButton("##SceneManagerGapTop", ImVec2(width, 5));
  // The target is whichever widget was just drawn: the text for an empty list, otherwise the thin
  // gap above the first row.
  if (const FileEntry* file = SceneDrop()) InsertSceneAtTop(*file);
  for (size_t i = 0; i < editorSceneList.size(); ++i) {
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(1, 0, 0, 1));
    // The row number keeps the button ids apart, even when one scene is listed twice.
    const bool erase = ImGui::Button(("X##Delete Scene" + std::to_string(i)).c_str());
    ImGui::PopStyleColor();
    if (erase) {
      editorSceneList.erase(editorSceneList.begin() + static_cast<long>(i));
      // After an erase, i already names the following scene, and the row goes on with that one.
      // Erasing the last row leaves nothing at i, so the loop must end before reading it.
      if (i >= editorSceneList.size()) break;
    }
    ImGui::SameLine();
    ImGui::Text("%zu) ", i);
    ImGui::SameLine();
    ImGui::TextUnformatted(editorSceneList[i].c_str());
    ImGui::InvisibleButton(("##SceneManagerGap" + std::to_string(i)).c_str(), ImVec2(width, 5));
    // A drop here lengthens the list during the loop, so the new scene gets its row in the same
    // frame.
    if (const FileEntry* file = SceneDrop()) InsertSceneAfter(*file, static_cast<int>(i));
  }
  // The room left below the rows takes drops at the end: a height of 600 with 4 scenes gives 420 -
  // 120 = 300. With 14 scenes it is 0 and this target is left out.
  const float bottom = ImGui::GetWindowHeight() * 0.7f - 30.0f * static_cast<float>(editorSceneList.size());
  if (bottom > 0.0f) {
    ImGui::InvisibleButton("##SceneManagerBottom", ImVec2(width, bottom));
    if (const FileEntry* file = SceneDrop()) AppendScene(*file);
  }
  if (ImGui::Button("Export##SceneManager", ImVec2(ImGui::GetWindowWidth(), 0)))
    AskChoice("Export Scene Configuration", "Are you sure you want to export?", ExportSceneConfigCallback);
}

EditorHistoryWindow::EditorHistoryWindow() : EditorPopupWindow("History", true, kResizeWindowFlags) {}

void EditorHistoryWindow::Draw() {
  ImGui::TextUnformatted(HistoryDoneText().c_str());
  // The steps that can be redone follow the done ones in grey.
  ImGui::PushStyleColor(ImGuiCol_Text, 0xFF808080);
  ImGui::TextUnformatted(HistoryRedoText().c_str());
  ImGui::PopStyleColor();
}
