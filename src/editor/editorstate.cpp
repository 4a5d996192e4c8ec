/*
 * Runs the scene editor as one program state of the game, from its windows and key shortcuts to
 * drawing and teardown. Load builds what outlives a scene (hooks, windows, gizmo) and picks the
 * scene, and Init then sets camera, history and the unsaved-changes baseline for it. Update runs
 * zero or more fixed steps that turn latched keys into edits and refresh transforms, and Draw
 * renders the scene, then the grid, then the ImGui frame. Free drops every pointer into the scene
 * before unloading it, and Unload takes down what Load built. Playing a scene leaves its text in a
 * file-level record, which the next Load and Init use to restore it.
 */
#include "editor/editorstate.h"

#include <GL/glew.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/environment/tilemapmanager.h"
#include "components/ikhandler.h"
#include "components/renderer.h"
#include "editor/animationeditorwindow.h"
#include "editor/behaviourtreeeditor.h"
#include "editor/editorgizmo.h"
#include "editor/editorhierarchywindow.h"
#include "editor/editorhistory.h"
#include "editor/inspectorwindow.h"
#include "editor/editorpicking.h"
#include "editor/editorselection.h"
#include "editor/editorwindow.h"
#include "editor/fileviews.h"
#include "editor/inspectorobject.h"
#include "editor/keyframerwindows.h"
#include "editor/referencefields.h"
#include "editor/scenechanges.h"
#include "editor/scenerecovery.h"
#include "editor/smallwindows.h"
#include "editor/soundidentifierswindow.h"
#include "graphics/camera.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/material.h"
#include "graphics/renderlayer.h"
#include "system/crashlog.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/tag.h"
#include "objects/traversal.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "platform/files.h"
#include "system/errorlog.h"
#include "platform/imguibackend.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "graphics/graphicsstartup.h"
#include "system/input.h"
#include "editor/debugdraw/debughotkeys.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "system/timemarks.h"
#include "system/window.h"

// Whether a drop-down of the menu bar was open in the last frame that drew the bar; a frame where
// the bar cannot begin leaves the old value.
bool MenuBarOpen = false;
bool EditorInputCaptured = false;
// An alias, not a copy: F7 and Init write straight into the geometry renderer's own preference.
bool& drawGrid = GeometryRenderer::drawGridPreference;
vec2 gridCellSize{100.0f, 100.0f};
vec4 gridColour{1.0f, 1.0f, 1.0f, 0.2f};
// Objects of the editor itself, outside the scene's tree: UpdateEditorObjects drives them and
// Unload, not Free, destroys them, so they outlive a change of scene.
std::vector<GameObject*> EditorHandleObjects;

namespace {

constexpr const char* kEditorFontPath = "Resource Files\\Fonts\\Roboto-Medium.ttf";
// True only once the ImGui back ends have started; Draw begins no ImGui frame without it.
bool guiReady = false;

void ToggleDocked(const char* name) {
  if (EditorWindow* window = FindEditorWindow(name)) window->isOpen_ = !window->isOpen_;
}

template <class T>
void TogglePopup() {
  if (T* window = FindPopupWindow<T>()) window->isOpen_ = !window->isOpen_;
}

template <class T>
void OpenPopup() {
  // Sets rather than flips, so choosing the menu item again leaves an open window open.
  if (T* window = FindPopupWindow<T>()) window->isOpen_ = true;
}

GameObject* SceneRoot() { return currentScene ? currentScene->root : nullptr; }

// The tile brush is on while the tilemap's page is in the inspector.
bool TileBrushActive() {
  // The cast of a null target is null too, so an empty inspector counts as brush off.
  return dynamic_cast<InspectorObject::Model<TilemapManagerTarget>*>(InspectorTarget) != nullptr;
}

// One paint per frame the inspector arms (it allows the brush only while no window is hovered).
void PaintTileAtCursor() {
  if (!TileBrushActive()) return;
  // Set before focus and button are looked at, so the capture also holds on steps that paint
  // nothing.
  EditorInputCaptured = true;
  if (!inputHasFocus || !Input::IsKeyHeld(Platform::kVkLeftButton) || !TilemapManager::brushAllowed) return;
  // The permission is used up before the bounds are tested: a press outside the grid spends it as
  // well.
  TilemapManager::brushAllowed = false;
  vec2 cursor{static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  const vec2 world = Input::ScreenToWorld(cursor);
  const vec2 offset = TilemapManager::offset;
  const vec2 far = TilemapManager::farCorner;
  const vec2 cell = TilemapManager::colliderSize;
  // Tested on the world position because the casts below round towards zero: with an offset of 0
  // and cells of 100, x = -50 would give -0.5 and land in column 0.
  if (world.x < offset.x || world.x > far.x || world.y < offset.y || world.y > far.y) return;
  // A cell without size would make the divisions below meaningless.
  if (cell.x <= 0.0f || cell.y <= 0.0f) return;
  // With an offset of -200 and cells 50 wide, x = 130 gives 330 / 50 = 6.6, so column 6.
  const int column = static_cast<int>((world.x - offset.x) / cell.x);
  const int row = static_cast<int>((world.y - offset.y) / cell.y);
  // The far edge belongs to the grid's area but to no cell.
  if (!TilemapManager::InGrid(column, row) || row >= static_cast<int>(TileGrid.size()) ||
      column >= static_cast<int>(TileGrid[row].size()))
    return;
  Tile& tile = TileGrid[row][column];
  // The sprite goes in first, so the geometry is rebuilt from a tile that already holds its new
  // index.
  tile.spriteIndex = TilemapManager::selectedSprite;
  Tile::UpdateGeometry(tile, TilemapManager::spritesX, TilemapManager::spritesY, column, row, offset);
}

// ImGui's Ctrl follows the live keyboard; a Ctrl+Z pressed and let go within one frame is still
// held in the latched key arrays of the step that sees the Z.
bool CtrlHeldInGui() {
  const bool latched = inputHasFocus && (Input::IsDown(currentKeys, Platform::kVkControl) ||
                                         Input::IsDown(previousKeys, Platform::kVkControl));
  return latched || (ImGui::GetCurrentContext() && ImGui::GetIO().KeyCtrl);
}

// Keys that were down together with Ctrl since they went down: their release is still a shortcut
// when Ctrl was let go a moment before the letter.
bool keyHeldWithCtrl[256] = {};

// Has to run once per step, after Input::Update and before the first CtrlShortcutReleased, which
// reads the marks made here.
void NoteKeysHeldWithCtrl() {
  const bool ctrl = CtrlHeldInGui();
  for (int key = 0; key < 256; ++key) {
    const uint8_t code = static_cast<uint8_t>(key);
    const bool down = Input::IsDown(currentKeys, code);
    // A mark is dropped only when the key is up in both arrays, so it survives the step that sees
    // the release. Ctrl+C down marks C; Ctrl up with C still down keeps the mark; C up fires the
    // shortcut; the step after that clears it.
    if (down && ctrl) keyHeldWithCtrl[key] = true;
    else if (!down && !Input::IsDown(previousKeys, code)) keyHeldWithCtrl[key] = false;
  }
}

bool CtrlShortcutReleased(uint8_t key) {
  return Input::IsKeyReleased(key) && (keyHeldWithCtrl[key] || CtrlHeldInGui());
}

// The scene the editor played (F5): its text with every unsaved edit and the text of its file, so
// that F2 in the level comes back to it as it was.
struct PlayedScene {
  // Set by PlayOpenScene and used up by the next SceneToOpen, whether or not the import works.
  bool pending = false;
  std::string path;
  std::string text;
  // Outlives the pending flag: Init compares the restored scene with it, and an empty one tells
  // Init that no play came before.
  std::string savedText;
  // The place in sceneList, or -1 for a scene that is not listed.
  int index = -1;
};
PlayedScene played;

// Gives the first match when a path is listed twice, and -1 when it is not listed.
int SceneListIndexOf(const std::string& path) {
  for (size_t i = 0; i < sceneList.size(); ++i)
    if (sceneList[i] == path) return static_cast<int>(i);
  return -1;
}

// The scene the editor opens on: the one played from it, else the one the game was in.
Scene* SceneToOpen() {
  if (played.pending) {
    // Cleared before the import, so text that fails to import falls through to the scene list and
    // is not tried again on the next load.
    played.pending = false;
    if (Scene* scene = ImportSceneText(played.path, played.text)) {
      currentSceneIndex = played.index;
      return scene;
    }
  }
  // An index outside the list, such as the -1 of an unlisted scene, falls back to the first scene.
  // The empty list is ruled out before the index is used.
  const int index = currentSceneIndex >= 0 && currentSceneIndex < static_cast<int>(sceneList.size()) ? currentSceneIndex : 0;
  if (sceneList.empty()) return nullptr;
  Scene* scene = ImportScene(sceneList[static_cast<size_t>(index)]);
  // The current index moves only with a successful import, so it keeps its old value when the file
  // cannot be read.
  if (scene) currentSceneIndex = index;
  // The list's scene is not the played one: left in place, the old saved text would become its
  // baseline in Init.
  played.savedText.clear();
  return scene;
}

void ClearTheGlBuffer() { Graphics::ClearColourBuffer("editor\\editorstate"); }

// Copy, cut, paste and delete only raise a flag here, while duplicate acts at once. The else chain
// takes one Ctrl shortcut per step; Delete is tested apart from it.
void ReadKeyRequests() {
  if (guiItemActive || !inputHasFocus) return;
  if (CtrlShortcutReleased('C')) copyRequested = true;
  else if (CtrlShortcutReleased('X')) cutRequested = true;
  else if (CtrlShortcutReleased('V')) pasteRequested = true;
  else if (CtrlShortcutReleased('D')) DuplicateSelection();
  if (Input::IsKeyReleased(Platform::kVkDelete)) deleteRequested = true;
}

void PlayOpenScene() {
  if (!currentScene) return;
  // A quit from the game asks nothing about the editor's work: its copy must be on the disk.
  SceneRecovery::WriteNow();
  played.path = currentScene->path;
  // Written from the live scene, so unsaved edits are played too; the saved text is kept beside it
  // so Init can still tell the two apart.
  played.text = SceneToText(*currentScene);
  played.savedText = SceneChanges::SavedText();
  played.index = SceneListIndexOf(played.path);
  played.pending = true;
  // The same text goes two ways: the pending values travel with the switch of state, while the
  // played record waits for the editor to load again.
  pendingSceneText = played.text;
  pendingScenePath = played.path;
  pendingSceneIndex = played.index;
  nextState = Level;
}

// Two passes: every handle finishes its EditorUpdate before the first matrix is rebuilt, so a
// handle moved by another one's update still gets its new matrix in this step.
void UpdateEditorObjects() {
  for (GameObject* object : EditorHandleObjects) object->EditorUpdate();
  for (GameObject* object : EditorHandleObjects) {
    // The object's own matrix comes first because its children's transforms build on it.
    object->transform.UpdateWorldMatrix();
    for (Transform* child : object->transform.children) child->owner->UpdateTransforms();
  }
  AddTimeMark("Editor objects update");
}

// Seams other modules left for the editor.
void ShowErrorHook(const std::string& message, const std::string& button) {
  ShowEditorError("Error", message, button);
}
// Leaves the selected objects as they are: with no primary, the next SelectFromHierarchy takes the
// first selected object for it.
void ClearInspectorHook() {
  SetInspectorTarget(nullptr);
  EditorSelection::primary = nullptr;
}
std::string DroppedFileOnLastItem() {
  const FileEntry* file = AcceptFileDropOnLastItem("");
  return file ? file->path : std::string();
}
void RefreshFolders() { FolderManager::Refresh(); }
// The path is written only when the result is true; a dropped file of another type leaves it
// untouched.
bool AcceptSoundDrop(std::string& path) {
  const FileEntry* file = AcceptFileDropOnLastItem("");
  if (!file || file->type != FileType::Sound) return false;
  path = file->path;
  return true;
}

}  // namespace

// Points the function hooks of other modules at the editor, so they reach it without depending on
// it. Load calls this before any window exists.
void InstallEditorHooks() {
  inspectMaterialField = EditorMaterialField;
  inspectShaderField = EditorShaderField;
  inspectMeshField = EditorMeshField;
  addEditorPickingCollider = AddEditorPickingCollider;
  drawTextureField = DrawTextureField;
  inspectPrefabField = EditorPrefabField;
  showEditorError = ShowErrorHook;
  openAnimationEditorWindows = OpenAnimationEditorWindows;
  openChildKeyFramerWindow = OpenChildKeyFramerWindow;
  openIKKeyFramerWindow = OpenIKKeyFramerWindow;
  clearEditorSelection = EditorSelection::Clear;
  clearInspectorTarget = ClearInspectorHook;
  droppedFilePathHook = DroppedFileOnLastItem;
  materialSavedHook = RefreshFolders;
  acceptSoundFileDrop = AcceptSoundDrop;
}

// The size a popup opens at, enough for what it shows first.
template <class T>
T* Sized(T* window, float width, float height) {
  window->openWidth_ = width;
  window->openHeight_ = height;
  return window;
}

// Docked, popup and modal windows are registered separately. Menu items find popups by type and
// docked windows by name, so this must run before the layout is loaded and the modals are looked
// up.
void CreateEditorWindows() {
  AddDockedWindow(new EditorHierarchyWindow());
  AddDockedWindow(new EditorInspectorWindow());
  AddDockedWindow(new FolderViewWindow());
  AddDockedWindow(new FileViewWindow());
  AddDockedWindow(new EditorDebugWindow());
  AddDockedWindow(new EditorSceneWindow());
  AddDockedWindow(new BackgroundWindow());
  AddPopupWindow(Sized(new EditorPreferenceWindow(), 440.0f, 380.0f));
  AddPopupWindow(Sized(new EditorSceneManagerWindow(), 520.0f, 420.0f));
  AddPopupWindow(Sized(new AnimationEditorWindow(), 560.0f, 720.0f));
  AddPopupWindow(Sized(new EditorNewSceneWindow(), 420.0f, 120.0f));
  AddPopupWindow(Sized(new EditorSaveAsWindow(), 420.0f, 120.0f));
  AddPopupWindow(Sized(new ChildKeyFramerWindow(), 480.0f, 520.0f));
  AddPopupWindow(Sized(new SoundIdentifiersWindow(), 460.0f, 400.0f));
  AddPopupWindow(Sized(new BehaviourTreeEditorWindow(), 760.0f, 520.0f));
  AddPopupWindow(Sized(new EditorHistoryWindow(), 360.0f, 420.0f));
  AddPopupWindow(Sized(new IKKeyFramerWindow(), 480.0f, 520.0f));
  AddModalWindow(new EditorChoiceModalWindow());
  AddModalWindow(new EditorErrorModalWindow());
}

// Returns false only when the font is needed and cannot be loaded, and then no window is created.
// Without back ends it still returns true, but guiReady stays false and Draw skips the interface.
bool InitEditorGui() {
  if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Beside the other per-user files, never in whatever folder the game was started from.
  static std::string iniPath;
  iniPath = Platform::NativePath(MakeDocumentsPath("imgui.ini"));
  // ImGui keeps this pointer instead of copying the text, which is why the string is static.
  io.IniFilename = iniPath.c_str();
  // The options page may have made the atlas already, with this font first.
  if (io.Fonts->Fonts.empty() &&
      (!Platform::FileExists(kEditorFontPath) ||
       !io.Fonts->AddFontFromFileTTF(Platform::NativePath(kEditorFontPath).c_str(), 16.0f))) {
    LogDebugConsole(std::string("The editor font cannot be loaded: ") + kEditorFontPath);
    return false;
  }
  // Without the back ends there is no frame to draw into: the windows still exist, unseen.
  const bool backends = mainWindow && Platform::StartImGuiBackends(mainWindow->hwnd, "#version 150");
  if (!backends) LogDebugConsole("The editor's ImGui back ends could not start on the main window");
  CreateEditorWindows();
  int width = 0, height = 0;
  // The windows get the client size first and the stored layout is loaded after it.
  if (mainWindow && Platform::GetClientSize(mainWindow->hwnd, width, height)) ResizeEditorWindows(width, height);
  LoadEditorLayout(kEditorLayoutPath);
  // Found by name, then cast: the pointer is null when no such window is registered.
  ChoiceModal = dynamic_cast<EditorChoiceModalWindow*>(FindEditorWindow("Choice"));
  ErrorModal = dynamic_cast<EditorErrorModalWindow*>(FindEditorWindow("Error"));
  guiReady = backends;
  return true;
}

// Items act at once, in the middle of the ImGui frame. Each open menu raises the local flag, which
// is published only after the bar has ended.
void DrawEditorMenuBar() {
  if (!ImGui::BeginMainMenuBar()) return;
  bool open = false;
  if (ImGui::BeginMenu("File")) {
    open = true;
    if (ImGui::MenuItem("New scene")) OpenPopup<EditorNewSceneWindow>();
    if (ImGui::MenuItem("Save", "CTRL + S", false, currentScene != nullptr)) SceneChanges::Save();
    if (ImGui::MenuItem("Save As...", nullptr, false, currentScene != nullptr)) OpenPopup<EditorSaveAsWindow>();
    ImGui::Separator();
    if (ImGui::MenuItem("Play scene", "F5", false, currentScene != nullptr)) PlayOpenScene();
    // The switch is handed to Guard as a callback, since leaving would lose unsaved edits. Play
    // scene goes without Guard because PlayOpenScene keeps the edited text itself.
    if (ImGui::MenuItem("Exit")) SceneChanges::Guard([] { nextState = Level; });
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu("Edit")) {
    open = true;
    if (ImGui::MenuItem("Undo", "CTRL + Z", false, EditorHistory::current > 0)) EditorHistory::Undo();
    if (ImGui::MenuItem("Redo", "CTRL + Y", false, EditorHistory::current < EditorHistory::last))
      EditorHistory::Redo();
    ImGui::Separator();
    if (ImGui::MenuItem("Copy", "CTRL + C", false, CanCopySelection())) CopySelection();
    if (ImGui::MenuItem("Cut", "CTRL + X", false, !EditorSelection::objects.empty())) CutSelection();
    if (ImGui::MenuItem("Paste", "CTRL + V", false, !EditorClipboard.empty() && !EditorSelection::objects.empty()))
      PasteClipboard();
    if (ImGui::MenuItem("Duplicate", "CTRL + D", false, !EditorSelection::objects.empty())) DuplicateSelection();
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu("View")) {
    open = true;
    // Each pair is the label shown and the name the window is looked up by; they differ, as in
    // "Folder view" and "Folderview". A name that matches no window makes the item do nothing.
    const char* items[][2] = {{"Hierarchy", "Hierarchy"},         {"Inspector", "Inspector"},
                              {"Scene", "Scene"},                 {"Folder view", "Folderview"},
                              {"File view", "Fileview"},          {"Debug console", "Debug Console"},
                              {"Background window", "Background"}};
    for (const auto& item : items)
      if (ImGui::MenuItem(item[0])) ToggleDocked(item[1]);
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu("Window")) {
    open = true;
    if (ImGui::MenuItem("Preferences")) TogglePopup<EditorPreferenceWindow>();
    if (ImGui::MenuItem("Scene Config")) TogglePopup<EditorSceneManagerWindow>();
    // Showing this page is also what turns the tile brush on, as TileBrushActive looks at the
    // inspector's target.
    if (ImGui::MenuItem("Tile Map")) SetInspectorTarget(new InspectorObject::Model<TilemapManagerTarget>(nullptr));
    if (ImGui::MenuItem("Sound Identifiers")) OpenPopup<SoundIdentifiersWindow>();
    if (ImGui::MenuItem("Behaviour Tree")) TogglePopup<BehaviourTreeEditorWindow>();
    if (ImGui::MenuItem("History")) TogglePopup<EditorHistoryWindow>();
    ImGui::EndMenu();
  }
  // The open scene, starred while it holds unsaved changes.
  if (currentScene) {
    const std::string title = currentScene->name + (SceneChanges::UnsavedMark() ? " *" : "");
    // Right-aligned with a margin of 16: in a bar 1280 wide, a title 100 wide starts at 1164.
    ImGui::SameLine(ImGui::GetWindowWidth() - ImGui::CalcTextSize(title.c_str()).x - 16.0f);
    ImGui::TextUnformatted(title.c_str());
  }
  ImGui::EndMainMenuBar();
  MenuBarOpen = open;
}

namespace EditorState {

void Load() {
  SceneRecovery::Reset();
  Platform::SetKeyBindingsEnabled(false);  // the editor's shortcuts keep their own keys
  InstallEditorHooks();
  InitEditorGui();
  LoadSceneConfig();
  EditorGizmo::Create();
  // The new scene is read before the old one is deleted, so a failed import leaves the current
  // scene in place.
  if (Scene* scene = SceneToOpen()) {
    delete currentScene;
    currentScene = scene;
  }
}

// Prepares the editor for the scene Load chose or a pending one; Free undoes it. The pending scene
// is loaded first because the steps after it read currentScene.
void Init() {
  if (ImGui::GetCurrentContext()) ImGui::StyleColorsLight();
  SceneRecovery::OpenTakenBack();
  // A mark left from the last visit would turn a plain key release into a shortcut.
  std::fill(std::begin(keyHeldWithCtrl), std::end(keyHeldWithCtrl), false);
  LoadPendingScene();
  CrashLog::SetContext(std::string("editing ") + (currentScene ? currentScene->path : std::string("no scene")));
  if (GameObject* root = SceneRoot()) root->EditorInit();
  Camera::SetPosition(-250.0f, 80.0f, 5.0f);
  Camera::UpdateView();
  PerformanceVisualizer::MoveTo(-250.0f, 80.0f);
  // Each entry turns the grid back on, whatever F7 last chose.
  drawGrid = true;
  gridCellSize = {100.0f, 100.0f};
  // A rename left open when the editor was last left would be applied to whatever file is
  // selected next, renaming a file the designer never named.
  DropOpenRenames();
  RenderManager::SortLayers();
  ComputeEditorPickArea(editorClientWidth, editorClientHeight);
  EditorHistory::Push(new EditorHistoryInfo());
  std::sort(knownTags.begin(), knownTags.end());
  // Taken after EditorInit, so what that changes in the scene does not count as an unsaved edit.
  SceneChanges::Baseline();
  // Back from a play: what the file holds is the saved text, so the edits still show as unsaved.
  if (!played.savedText.empty()) SceneChanges::BaselineTo(played.savedText);
  else SceneRecovery::OfferBack();
  // Used once: a later Init without a play in between must take the ordinary baseline.
  played.savedText.clear();
}

// One step of editing. Input is latched first, then shortcuts and windows change the scene, then
// transforms are refreshed, and picking comes near the end so that it meets this step's positions.
void FixedStep() {
  Input::Update();
  // Inspector fields, drops and drags all end in a key or button change.
  if (inputHasFocus && currentKeys && previousKeys && std::memcmp(currentKeys, previousKeys, 256) != 0)
    SceneChanges::Touch();
  NoteKeysHeldWithCtrl();
  // While a widget is being edited, Ctrl+Z and Ctrl+Y are left to it and the scene's history stays
  // put.
  if (!guiItemActive) {
    if (CtrlShortcutReleased('Z')) EditorHistory::Undo();
    if (CtrlShortcutReleased('Y')) EditorHistory::Redo();
  }
  if (Input::IsKeyHeld(Platform::kVkMenu) && Input::IsKeyPressed(Platform::kVkReturn)) ToggleFullscreenAndKeep();
  if (Input::IsKeyReleased(Platform::kVkF1)) SceneChanges::Guard([] { nextState = Level; });
  if (Input::IsKeyPressed(Platform::VkFunctionKey(5))) PlayOpenScene();
  // Ctrl+S saves wherever the focus is.
  if (CtrlHeldInGui() && Input::IsKeyPressed('S') && currentScene) SceneChanges::Save();
  SceneRecovery::Step(fixedDeltaTime);
  UpdateEditorWindows();
  ReadKeyRequests();
  EditorGizmo::Update();
  if (GameObject* root = SceneRoot()) {
    // Updates come before transforms, so the matrices include what the objects changed in this
    // step.
    root->EditorUpdate();
    root->UpdateTransforms();
  }
  AddTimeMark("Scene objects update");
  Camera::Update();
  if (Input::IsKeyHeld(Platform::kVkControl) && Input::IsKeyHeld(Platform::kVkShift) &&
      Input::IsKeyPressed(Platform::VkFunctionKey(8)))
    showColliders = !showColliders;
  if (Input::IsKeyPressed(Platform::VkFunctionKey(7))) drawGrid = !drawGrid;
  PaintTileAtCursor();
  AddTimeMark("Tilemap update");
  UpdateEditorObjects();
  SoundSystem::Update();
  // After the tile brush and the handles, so the capture flag and the handles' matrices are
  // already those of this step.
  PickObjectAtCursor();
  TilemapManager::UpdateVisibleRange();
  HandleDebugHotKeys();
  // The wheel counts for one step only: with a stepCount of 3 the first step gets the movement and
  // the others start from 0. A frame without steps keeps it for the next one.
  mouseWheelDelta = 0;
}

void Update() {
  for (int32_t step = 0; step < stepCount; ++step) FixedStep();
}

// Draws back to front: scene, grid and editor geometry, interface, then the performance display,
// and swaps the buffers last. Without a main window nothing is drawn.
void Draw() {
  if (!mainWindow) return;
  ClearTheGlBuffer();
  RenderManager::Render();
  AddTimeMark("Scene objects render");
  if (GameObject* root = SceneRoot()) root->EditorDraw();
  // The world area in view: at zoom 2 it is 640 by 360, and the grid starts at (-320, -180), half
  // of it to the left and below the origin.
  const float width = 1280.0f / Camera::zoom, height = 720.0f / Camera::zoom;
  GeometryRenderer::DrawGrid(gridColour, -width * 0.5f, -height * 0.5f, gridCellSize.x, gridCellSize.y, width,
                             height, true, false);
  GeometryRenderer::Render();
  AddTimeMark("Editor objects render");
  if (guiReady) {
    Platform::ImGuiBackendsNewFrame();
    ImGui::NewFrame();
    DrawEditorMenuBar();
    // Reset just before the windows are drawn, so the fixed steps that follow read the state the
    // last drawn frame left.
    guiItemActive = false;
    DrawEditorWindows();
    // Has to stay between NewFrame and Render, as it draws into the same ImGui frame.
    DrawBoxSelection();
    // This only stores a colour for later clears; nothing is cleared here, so the frame drawn so
    // far remains.
    glClearColor(0.45f, 0.55f, 0.6f, 1.0f);
    ImGui::Render();
    Platform::ImGuiBackendsRender();
  } else {
    glClearColor(0.45f, 0.55f, 0.6f, 1.0f);
  }
  AddTimeMark("Editor windows render");
  PerformanceVisualizer::FollowCamera();
  PerformanceVisualizer::Draw();
  Platform::SwapBuffers(mainWindow->hwnd);
}

// The order matters: pointers and selection go while their objects still exist, then the parked
// objects and the history, and the scene itself after them.
void Free() {
  CloseAllPopups();
  ClearCollisionTagPairs();
  EditorGizmo::Reset();
  // A press or box drag still under way would otherwise finish in the next scene with a pointer
  // into this one.
  pickPressedObject = nullptr;
  EditorBoxSelection = BoxSelection();
  hierarchyPressedObject = nullptr;
  pendingComponentDeletion = nullptr;
  // Everything below points into the scene that is going away.
  // A cut or a copy owns its objects outside the scene: it is pasted into the next one.
  if (ClipboardMode != ClipboardCut && ClipboardMode != ClipboardCopied) {
    // In the other modes the clipboard may name objects of the scene itself, which are about to be
    // destroyed.
    EditorClipboard.clear();
    ClipboardMode = ClipboardIdle;
  }
  EditedAnimator = nullptr;
  EditedChildKeyFrameAnimator = nullptr;
  EditedIKHandler = nullptr;
  KeyFramerAnimator = nullptr;
  IKKeyFramerAnimator = nullptr;
  // Clear writes to every selected object, so it must come before the parked objects and the scene
  // are destroyed.
  EditorSelection::Clear();
  SetInspectorTarget(nullptr);
  DestroyPendingDeletions();
  EditorHistory::Clear();
  CloseAllPopups();
  // EditorFree walks the tree, so it runs before UnloadScene takes the tree away.
  if (GameObject* root = SceneRoot()) root->EditorFree();
  UnloadScene();
  Camera::SetPosition(0.0f, 0.0f, 5.0f);
  Camera::UpdateView();
  PerformanceVisualizer::MoveTo(0.0f, 0.0f);
  ForceManager::Clear();
}

// Called after Free, once no scene is left. The back ends stop before the ImGui context is
// destroyed, because they keep their data in it.
void Unload() {
  Platform::SetKeyBindingsEnabled(true);
  Platform::StopImGuiBackends();
  DeleteEditorWindows();
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
  guiReady = false;
  TileGrid.clear();
  // Forgotten before the handle objects are destroyed, so the gizmo is not left pointing at a
  // freed one.
  EditorGizmo::posHandle = nullptr;
  for (GameObject* object : EditorHandleObjects) GameObject::Destroy(object);
  EditorHandleObjects.clear();
  RenderManager::DestroyLayers();
}

}  // namespace EditorState
