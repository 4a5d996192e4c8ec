// The real program under Xvfb enters the editor (state 3), draws its windows over the scene,
// takes a click in the hierarchy and goes back to the level with F1.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <vector>
#include <string>

#include "editor/editorhierarchywindow.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/editorwindow.h"
#include "editor/fileentry.h"
#include "editor/fileviews.h"
#include "editor/scenechanges.h"
#include "editor/scenerecovery.h"
#include "editor/inspectorobject.h"
#include "editor/inspectorwindow.h"
#include "graphics/camera.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "platform/files.h"
#include "objects/scenelist.h"
#include "system/input.h"
#include "support/programrun.h"
#include "support/teststate.h"
#include "system/programstate.h"
#include "ui/buttoncallbacks.h"
#include "ui/optionspage.h"

namespace {

using programrun::MainWindowId;
using programrun::PushFocus;
using programrun::PushKey;
using programrun::PushQuitEvent;
using programrun::PushWindowEvent;
using programrun::SaveShot;
using programrun::script;

void PushMouse(int x, int y, int kind) {  // 0 move, 1 down, 2 up
  programrun::PushMouse(x, y, kind == 1, kind == 2);
}

// ImGui keeps its window settings in imgui.ini in the working folder; the test's go to its own.
// Set every frame: each visit to the editor makes a new context.
void KeepImGuiSettingsInTestFolder() {
  static std::string path;
  if (path != TestFolder() + "/imgui.ini") path = TestFolder() + "/imgui.ini";
  if (ImGui::GetCurrentContext() && ImGui::GetIO().IniFilename != path.c_str())
    ImGui::GetIO().IniFilename = path.c_str();
}

// Pixels of the light editor style's window background (nearly white grey) along a row.
int LightPixelsInRow(int y, int x0, int x1) {
  int count = 0;
  for (int x = x0; x < x1; x += 4) {
    unsigned char p[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++count;
  }
  return count;
}

void PushQuickKey(SDL_Keycode key) {
  PushKey(key, true);
  PushKey(key, false);
}

// A run of the program with the test's own home folder; the settings file follows every frame.
void StartScript(const std::string& home) {
  programrun::Reset();
  programrun::everyFrame = KeepImGuiSettingsInTestFolder;
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
}

// Press and release in one frame, at a place ImGui sees too (it reads the pointer itself).
void PushQuickClick(int x, int y) {
  if (SDL_Window* window = SDL_GetWindowFromID(MainWindowId())) SDL_WarpMouseInWindow(window, x, y);
  PushMouse(x, y, 1);
  PushMouse(x, y, 2);
}

void ClickAnswer(int slot) {
  if (!ChoiceModal) return;
  const WindowRect& r = ChoiceModal->answerRects_[slot];
  PushQuickClick(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(file), {});
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

TEST(EditorWholeProgram, EntersTheEditorDrawsWindowsAndLeavesWithF1) {
  StartScript(MakeTestSubfolder());

  ProgramStateId inEditor = None, afterF1 = None;
  bool hierarchyFound = false, choiceFound = false;
  int panelPixels = -1;
  size_t historyAtStart = 0;
  std::string inspectorTitle;
  std::string inspectorTitleAfterClick;
  GameObject* picked = nullptr;
  size_t historyAfterClick = 0, parked = 0;
  bool parkedAway = false;
  ProgramStateId afterRestart = None;
  size_t parkedAfterRestart = 99, historyAfterRestart = 0;
  bool sceneAfterRestart = false;
  size_t windowsAfterF1 = 99, secondWindows = 0, secondFolders = 0, firstFolders = 0;
  ProgramStateId secondVisit = None;

  script[2] = [] { PushFocus(); };
  script[4] = [] {
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();  // the editor takes it over, settings file and all
    nextState = Editor;
  };
  script[20] = [&] {
    inEditor = currentState;
    hierarchyFound = FindEditorWindow("Hierarchy") != nullptr;
    choiceFound = ChoiceModal != nullptr && ErrorModal != nullptr;
    historyAtStart = EditorHistory::entries.size();
    // The hierarchy panel covers the left edge below the menu bar (GL rows count from the bottom).
    panelPixels = LightPixelsInRow(1080 - 300, 0, 280);
    inspectorTitle = InspectorTitle;
    firstFolders = RootFolder.children.size();
    SaveShot("editor");
  };
  // Press and release over the gold block in the scene view: it is selected.
  script[24] = [] { PushMouse(400, 560, 0); };
  script[26] = [] { PushMouse(400, 560, 1); };
  script[28] = [] { PushMouse(400, 560, 2); };
  script[32] = [&] {
    inspectorTitleAfterClick = InspectorTitle;
    picked = EditorSelection::primary;
    historyAfterClick = EditorHistory::entries.size();
    SaveShot("editor-selected");
  };
  // Delete parks the selected object: it leaves the tree and waits for the editor's free.
  script[34] = [] { PushKey(SDLK_DELETE, true); };
  script[36] = [] { PushKey(SDLK_DELETE, false); };
  script[38] = [&] {
    parkedAway = picked && picked->transform.parent &&
                 std::find(picked->transform.parent->children.begin(), picked->transform.parent->children.end(),
                           &picked->transform) == picked->transform.parent->children.end();
    parked = PendingDeletionQueue.size();
  };
  // Opening a scene file restarts the editor on it: free (parked objects destroyed) and init.
  script[40] = [] {
    pendingScenePath = sceneList.empty() ? std::string() : sceneList[0];
    nextState = Restart;
  };
  script[46] = [&] {
    afterRestart = currentState;
    parkedAfterRestart = PendingDeletionQueue.size();
    historyAfterRestart = EditorHistory::entries.size();
    sceneAfterRestart = currentScene != nullptr;
  };
  script[50] = [] { PushKey(SDLK_F1, true); };
  script[52] = [] { PushKey(SDLK_F1, false); };
  script[58] = [&] {
    afterF1 = currentState;
    windowsAfterF1 = DockedWindowList.size();
  };
  // A second visit builds the editor again from scratch.
  script[60] = [] {
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
  script[70] = [&] {
    secondVisit = currentState;
    secondWindows = DockedWindowList.size();
    secondFolders = RootFolder.children.size();
  };
  script[74] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();
  // Later tests in the process: no event filter, no render layers, the known tags unsorted.
  programrun::EndRun();

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(inEditor, Editor);
  EXPECT_TRUE(hierarchyFound);
  EXPECT_TRUE(choiceFound);
  EXPECT_EQ(historyAtStart, 1u);  // the default entry
  EXPECT_GT(panelPixels, 20);
  EXPECT_EQ(inspectorTitle, "Inspector");
  EXPECT_EQ(afterF1, Level);
  EXPECT_EQ(windowsAfterF1, 0u);  // the windows went with the editor state
  EXPECT_EQ(secondVisit, Editor);
  EXPECT_EQ(secondWindows, 7u);
  EXPECT_GT(firstFolders, 0u);
  EXPECT_EQ(secondFolders, firstFolders);
  EXPECT_TRUE(EditorHistory::entries.empty());
  EXPECT_EQ(inspectorTitleAfterClick, "Inspector (GameObject)");
  EXPECT_NE(picked, nullptr);
  EXPECT_EQ(historyAfterClick, 1u);  // a selection is no edit: only the default entry
  EXPECT_TRUE(parkedAway);
  EXPECT_EQ(parked, 1u);
  EXPECT_EQ(afterRestart, Editor);
  EXPECT_EQ(parkedAfterRestart, 0u);  // destroyed when the editor state was freed
  EXPECT_EQ(historyAfterRestart, 1u);
  EXPECT_TRUE(sceneAfterRestart);
}

// The options page starts the ImGui back ends in its run; the next run in the process has a new
// window and GL context, and the editor there still draws its panels (the back ends of the
// earlier run are not reused for it).
TEST(EditorWholeProgram, DrawsItsPanelsAfterARunThatOpenedTheOptionsPage) {
  StartScript(MakeTestSubfolder());
  bool optionsOpen = false;
  script[2] = [] { PushFocus(); };
  script[4] = [] { ButtonCallbacks::OpenOptions(""); };
  script[10] = [&] {
    optionsOpen = OptionsPage::IsOpen();
    PushQuitEvent();
  };
  ASSERT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  ASSERT_TRUE(optionsOpen);

  StartScript(MakeTestSubfolder());
  int panelPixels = -1;
  script[2] = [] { PushFocus(); };
  script[4] = [] {
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
  script[20] = [&] { panelPixels = LightPixelsInRow(1080 - 300, 0, 280); };
  script[22] = [] { PushQuitEvent(); };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_GT(panelPixels, 20);
}

// A left drag over the title scene's three upper buttons selects the three, not the backdrop
// the box lies on nor the closed pages' hidden panels, with no history entry. A click on the
// gizmo that moves nothing, then Delete (the gizmo hides with the selection), leaves a later
// click free to select.
// The focus at frame 2, the title menu at 4, the editor opened on it at 10.
void OpenEditorOnTitleMenu() {
  script[2] = [] { PushFocus(); };
  script[4] = [] {  // the title menu, which the editor then opens on
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  script[10] = [] {
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
}

// The folder of the browser's tree below the root by names, or null.
FolderNode* BrowserFolder(std::initializer_list<const char*> names) {
  FolderNode* node = &RootFolder;
  for (const char* name : names) {
    FolderNode* next = nullptr;
    for (FolderNode& child : node->children)
      if (child.name == name) next = &child;
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

// The centre of the first file's picture in the file view: under the search row, 100 pixels square.
SDL_Point FirstFileOfFileView() {
  const ImGuiWindow* files = ImGui::FindWindowByName("Fileview");
  if (!files) return {0, 0};
  return {static_cast<int>(files->DC.CursorStartPos.x + 50.0f),
          static_cast<int>(files->DC.CursorStartPos.y + ImGui::GetFrameHeightWithSpacing() + 50.0f)};
}

// A rename left open when the editor is left is gone when it comes back: the file selected on the
// next visit keeps its name when the designer clicks elsewhere (it took the earlier file's name).
// A scene opened by a double click in the file view shows no name field on its file either, and
// the browser follows the disk (it stood still while a rename was taken as running).
TEST(EditorWholeProgram, ARenameLeftOpenIsDroppedWhenTheEditorOpensAgain) {
  const std::string home = MakeTestSubfolder();
  StartScript(home);
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::create_directories(home + "/work/Resource Files");
  std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(home + "/work");
  const std::string scenes = home + "/work/Resource Files/Scenes/";
  const std::string enemies = home + "/work/Resource Files/Prefabs/Enemies/";

  std::string firstName, secondName, openedScene;
  bool renameOpened = false, renameFieldAfterOpen = true, newFileSeen = false;
  ProgramStateId afterF1 = None, secondVisit = None;
  SDL_Point file{};
  auto clickFirstFile = [&](int frame) {
    script[frame] = [&] {
      file = FirstFileOfFileView();
      PushMouse(file.x, file.y, 0);
    };
    script[frame + 2] = [&] { PushQuickClick(file.x, file.y); };
  };

  OpenEditorOnTitleMenu();
  script[14] = [] { SelectFolder(BrowserFolder({"Scenes"})); };
  clickFirstFile(18);
  script[24] = [&] {
    if (FileEntry* selected = SelectedFile()) firstName = selected->name;
    FileRenameDone = FileRenameStarted = false;  // what the file menu's "Rename file" does
  };
  script[28] = [&] { renameOpened = FileRenameStarted && !FileRenameDone; };
  script[30] = [] { PushQuickKey(SDLK_F1); };
  script[36] = [&] {
    afterF1 = currentState;
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
  script[46] = [&] {
    secondVisit = currentState;
    SelectFolder(BrowserFolder({"Prefabs", "Enemies"}));
  };
  clickFirstFile(50);
  script[56] = [&] {
    if (FileEntry* selected = SelectedFile()) secondName = selected->name;
    SelectFolder(BrowserFolder({"Scenes"}));
  };
  clickFirstFile(60);  // a double click: the scene opens
  script[64] = [&] { PushQuickClick(file.x, file.y); };
  script[76] = [&] {
    openedScene = currentScene ? currentScene->name : std::string();
    renameFieldAfterOpen = !FileRenameDone;
    std::filesystem::copy_file(scenes + "Demo.scn", scenes + "Copied.scn");
  };
  script[150] = [&] {  // over a second on: the browser has looked at the disk
    FolderNode* folder = BrowserFolder({"Scenes"});
    newFileSeen = folder && folder->HasFile("Copied.scn");
    PushQuitEvent();
  };

  const int exitCode = programrun::Run();
  programrun::EndRun();
  std::filesystem::current_path(previousFolder);

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(firstName, "BeforeTheBoss.scn");
  EXPECT_TRUE(renameOpened);
  EXPECT_EQ(afterF1, Level);
  EXPECT_EQ(secondVisit, Editor);
  ASSERT_FALSE(secondName.empty());
  EXPECT_TRUE(std::filesystem::exists(enemies + secondName));
  EXPECT_FALSE(std::filesystem::exists(enemies + firstName));
  EXPECT_EQ(openedScene, "BeforeTheBoss");
  EXPECT_FALSE(renameFieldAfterOpen);
  EXPECT_TRUE(newFileSeen);
}

TEST(EditorWholeProgram, BoxSelectTakesEveryObjectTheDragTouches) {
  StartScript(MakeTestSubfolder());
  size_t historyBefore = 99, historyAfterBox = 0;
  std::vector<std::string> boxedNames;
  std::string primaryName, inspectorTitle, afterClickName;
  size_t afterDelete = 99, afterClickCount = 0;
  // The drag's pointer: a motion each frame while the button is held.
  auto drag = [](int frame, int x0, int y0, int x1, int y1) {
    script[frame] = [=] { PushMouse(x0, y0, 0); };
    script[frame + 1] = [=] { PushMouse(x0, y0, 1); };
    for (int i = 1; i <= 8; ++i)
      script[frame + 1 + i] = [=] { PushMouse(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8, 0); };
    script[frame + 10] = [=] { PushMouse(x1, y1, 2); };
  };

  OpenEditorOnTitleMenu();
  script[20] = [&] { historyBefore = EditorHistory::entries.size(); };
  drag(22, 330, 280, 810, 640);
  script[36] = [&] {
    for (GameObject* object : EditorSelection::objects) boxedNames.push_back(object->name);
    if (EditorSelection::primary) primaryName = EditorSelection::primary->name;
    inspectorTitle = InspectorTitle;
    historyAfterBox = EditorHistory::entries.size();
    SaveShot("editor-boxed");
  };
  script[38] = [] { PushMouse(585, 359, 0); };
  script[40] = [] { PushQuickClick(585, 359); };  // on the gizmo, over the Play button
  script[44] = [] { PushQuickKey(SDLK_DELETE); };
  script[48] = [&] { afterDelete = EditorSelection::objects.size(); };
  script[60] = [] { PushMouse(585, 720, 0); };
  script[62] = [] { PushQuickClick(585, 720); };  // the Credits button
  script[66] = [&] {
    afterClickCount = EditorSelection::objects.size();
    if (EditorSelection::primary) afterClickName = EditorSelection::primary->name;
  };
  script[68] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();
  programrun::EndRun();

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(boxedNames, (std::vector<std::string>{"Play", "Level Select", "How To Play"}));
  EXPECT_EQ(primaryName, "Play");
  EXPECT_EQ(inspectorTitle, "Inspector (GameObject)");
  EXPECT_EQ(historyAfterBox, historyBefore);  // a selection is no edit
  EXPECT_EQ(afterDelete, 0u);
  EXPECT_EQ(afterClickCount, 1u);
  EXPECT_EQ(afterClickName, "Credits Button");
}

// An object clicked into the selection and then deleted outside the editor's own delete (as a
// component destroying its object would) leaves the selection at once; the editor's free at the
// quit then clears a selection of live objects only (it wrote into the freed object).
TEST(EditorWholeProgram, ASelectedObjectDeletedElsewhereLeavesTheSelection) {
  StartScript(MakeTestSubfolder());
  std::string selectedName;
  bool stillSelected = true, primaryKept = true;
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(585, 720, 0); };
  script[22] = [] { PushQuickClick(585, 720); };  // the Credits button
  script[26] = [&] {
    GameObject* selected = EditorSelection::primary;
    if (selected == nullptr) return;
    selectedName = selected->name;
    SetInspectorTarget(nullptr);  // the inspector's own pointer is not the case here
    DetachFromParent(selected);
    GameObject::DeleteTree(selected);
    stillSelected = std::find(EditorSelection::objects.begin(), EditorSelection::objects.end(), selected) !=
                    EditorSelection::objects.end();
    primaryKept = EditorSelection::primary == selected;
  };
  script[30] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();
  programrun::EndRun();

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(selectedName, "Credits Button");
  EXPECT_FALSE(stillSelected);
  EXPECT_FALSE(primaryKept);
}

// A prefab dragged with the mouse from the file view into the scene view: the button held over
// several frames of motion, let go over the scene. The copy stands where it was let go and one
// Ctrl+Z takes it away again.
TEST(EditorWholeProgram, APrefabDraggedFromTheFileViewLandsWhereItIsDropped) {
  StartScript(MakeTestSubfolder());
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  size_t childrenBefore = 0, childrenAfterDrop = 0, childrenAfterUndo = 99;
  std::string droppedName;
  vec2 droppedAt{}, expectedAt{};

  script[2] = [] { PushFocus(); };
  script[4] = [] {
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  script[10] = [] {
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
  script[14] = [] {
    FolderNode* prefabs = nullptr;
    for (FolderNode& child : RootFolder.children)
      if (child.name == "Prefabs") prefabs = &child;
    if (!prefabs) return;
    for (FolderNode& child : prefabs->children)
      if (child.name == "Enemies") SelectFolder(&child);
  };
  script[18] = [&] {
    const ImGuiWindow* files = ImGui::FindWindowByName("Fileview");
    if (!files || !currentScene) return;
    // The first entry's picture: under the search row, 100 pixels square.
    fromX = static_cast<int>(files->DC.CursorStartPos.x + 50.0f);
    fromY = static_cast<int>(files->DC.CursorStartPos.y + ImGui::GetFrameHeightWithSpacing() + 50.0f);
    const WindowRect view = SceneViewRect();
    toX = static_cast<int>(view.x + view.w * 0.7f);
    toY = static_cast<int>(view.y + view.h * 0.4f);
    childrenBefore = currentScene->root->transform.children.size();
    if (SDL_Window* window = SDL_GetWindowFromID(MainWindowId())) SDL_WarpMouseInWindow(window, fromX, fromY);
    PushMouse(fromX, fromY, 0);
  };
  script[20] = [&] { PushMouse(fromX, fromY, 1); };
  for (int i = 1; i <= 10; ++i)
    script[20 + i] = [&, i] { PushMouse(fromX + (toX - fromX) * i / 10, fromY + (toY - fromY) * i / 10, 0); };
  script[32] = [&] { PushMouse(toX, toY, 2); };
  script[36] = [&] {
    if (!currentScene) return;
    childrenAfterDrop = currentScene->root->transform.children.size();
    if (childrenAfterDrop == childrenBefore + 1) {
      GameObject* dropped = currentScene->root->transform.children.back()->owner;
      droppedName = dropped->name;
      droppedAt = dropped->transform.globalPosition;
    }
    vec2 dropPoint{static_cast<float>(toX), static_cast<float>(toY)};
    expectedAt = Input::ScreenToWorld(dropPoint);
    SaveShot("editor-prefab-dropped");
  };
  script[38] = [] { PushKey(SDLK_LCTRL, true); };
  script[39] = [] { PushKey(SDLK_z, true); };
  script[40] = [] { PushKey(SDLK_z, false); };
  script[41] = [] { PushKey(SDLK_LCTRL, false); };
  script[44] = [&] {
    if (currentScene) childrenAfterUndo = currentScene->root->transform.children.size();
  };
  script[46] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();
  programrun::EndRun();

  EXPECT_EQ(exitCode, 0);
  ASSERT_GT(childrenBefore, 0u);
  EXPECT_EQ(childrenAfterDrop, childrenBefore + 1);
  EXPECT_EQ(droppedName, "Diving Enemy");
  EXPECT_NEAR(droppedAt.x, expectedAt.x, 1.0f);
  EXPECT_NEAR(droppedAt.y, expectedAt.y, 1.0f);
  EXPECT_EQ(childrenAfterUndo, childrenBefore);
}

// Leaving with an unsaved edit asks first: cancel stays in the editor with the edit, save writes
// it and leaves. Every press here is let go within the same frame and still acts.
TEST(EditorWholeProgram, LeavingWithUnsavedChangesAsksAndQuickPressesAct) {
  const std::string home = MakeTestSubfolder();
  StartScript(home);
  // The scene is saved for real: into a copy of the resources in a folder of this test's own.
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::create_directories(home + "/work/Resource Files");
  std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(home + "/work");

  std::string scenePath, editedText, originalText;
  GameObject* picked = nullptr;
  bool askedOnF1 = false, askedThreeWay = false, stillEditing = false, parkedAfterCancel = false;
  bool askedAgain = false;
  ProgramStateId afterCancel = None, afterSave = None;

  script[2] = [] { PushFocus(); };
  script[4] = [] { nextState = Editor; };
  script[20] = [&] {
    if (currentScene) scenePath = Platform::NativePath(currentScene->path);
    originalText = FileText(scenePath);
  };
  script[24] = [] { PushMouse(400, 560, 0); };
  script[26] = [] { PushQuickClick(400, 560); };
  script[30] = [&] { picked = EditorSelection::primary; };
  script[32] = [] { PushQuickKey(SDLK_DELETE); };
  script[36] = [&] {
    parkedAfterCancel = !PendingDeletionQueue.empty();
    editedText = currentScene ? SceneToText(*currentScene) : std::string();
    PushQuickKey(SDLK_F1);
  };
  // From here on each frame drives the questions. A click that the display gave to another
  // window (tests run side by side on one X server) is tried again after bringing ours forward.
  int phase = 0, wait = 0, tries = 0;
  auto bringForward = [] {
    if (SDL_Window* window = SDL_GetWindowFromID(MainWindowId())) {
      SDL_RaiseWindow(window);
      SDL_SetWindowInputFocus(window);
    }
  };
  auto drive = [&] {
    const bool asking = ChoiceModal && ChoiceModal->isOpen_ && ChoiceModal->answerRects_[0].w > 0;
    if (wait > 0) {
      --wait;
      return;
    }
    switch (phase) {
      case 0:  // the question after the first F1
        if (!asking) return;
        askedOnF1 = true;
        askedThreeWay = ChoiceModal->cancelLabel_ == "Cancel";
        bringForward();
        phase = 1, wait = 2;
        return;
      case 1:
        ClickAnswer(2);
        phase = 2, wait = 3;
        return;
      case 2:
        if (asking && ++tries < 6) {
          bringForward();
          phase = 1, wait = 2;
          return;
        }
        afterCancel = currentState;
        stillEditing = !asking && !PendingDeletionQueue.empty();
        PushQuickKey(SDLK_F1);
        phase = 3, tries = 0;
        return;
      case 3:
        if (!asking) return;
        askedAgain = true;
        bringForward();
        phase = 4, wait = 2;
        return;
      case 4:
        ClickAnswer(0);
        phase = 5, wait = 3;
        return;
      case 5:
        if (currentState != Level && asking && ++tries < 6) {
          bringForward();
          phase = 4, wait = 2;
          return;
        }
        afterSave = currentState;
        phase = 6;
        return;
      case 6:
        PushQuitEvent();
        phase = 7;
        return;
      default: return;
    }
  };
  for (int f = 38; f < 200; ++f) script[f] = drive;
  script[200] = [] { PushQuitEvent(); };  // whatever happened, the run ends

  const int exitCode = programrun::Run();
  programrun::EndRun();
  const std::string savedText = FileText(scenePath);
  std::filesystem::current_path(previousFolder);

  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(scenePath.empty());
  EXPECT_NE(picked, nullptr);            // a quick click selects
  EXPECT_TRUE(parkedAfterCancel);        // a quick Delete deletes
  EXPECT_TRUE(askedOnF1);                // a quick F1 asks, for the edit is unsaved
  EXPECT_TRUE(askedThreeWay);
  EXPECT_EQ(afterCancel, Editor);        // cancel: still editing, the edit kept
  EXPECT_TRUE(stillEditing);
  EXPECT_TRUE(askedAgain);
  EXPECT_EQ(afterSave, Level);           // save: written, then left
  EXPECT_NE(editedText, originalText);
  EXPECT_EQ(savedText, editedText);
}

// A small level built in the editor from prefabs: it opens on the scene the game was in, Ctrl+S
// saves, F5 plays the open scene with an edit not saved yet, Ctrl+Shift+F2 comes back to it with that edit
// kept and still unsaved, and every edit is there.
TEST(EditorWholeProgram, BuildsFromPrefabsSavesPlaysAndComesBackWithEveryEdit) {
  const std::string home = MakeTestSubfolder();
  StartScript(home);
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::create_directories(home + "/work/Resource Files");
  std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(home + "/work");

  std::string playedPath, openedPath, savedFile, unsavedText, returnedText;
  ProgramStateId whilePlaying = None, afterReturn = None;
  bool unsavedBeforePlay = false, unsavedAfterReturn = false;
  size_t childrenBefore = 0, childrenReturned = 0;
  const std::string platform = "Resource Files\\Prefabs\\LevelObjects\\MovingPlatform.pfb";
  const std::string leaf = "Resource Files\\Prefabs\\Scenery\\Leaf.pfb";
  auto drop = [](const std::string& prefab, float x) {
    if (!currentScene || !currentScene->root) return;
    InstantiatePrefabUnder(currentScene->root, prefab);
    GameObject* dropped = currentScene->root->transform.children.back()->owner;
    dropped->transform.SetPosition(x, 100.0f);
  };

  script[2] = [] { PushFocus(); };
  script[4] = [] {  // the game goes to a level first
    pendingSceneIndex = 5;
    nextState = Restart;
  };
  script[10] = [&] {
    playedPath = currentScene ? currentScene->path : std::string();
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    nextState = Editor;
  };
  script[20] = [&] {
    openedPath = currentScene ? currentScene->path : std::string();
    childrenBefore = currentScene ? currentScene->root->transform.children.size() : 0;
    drop(platform, 200.0f);
    drop(leaf, 400.0f);
  };
  script[22] = [] { PushKey(SDLK_LCTRL, true); };
  script[23] = [] { PushKey(SDLK_s, true); };
  script[24] = [] { PushKey(SDLK_s, false); };
  script[25] = [] { PushKey(SDLK_LCTRL, false); };
  script[28] = [&] {
    if (currentScene) savedFile = FileText(Platform::NativePath(currentScene->path));
    drop(platform, 600.0f);  // not saved: it goes into the play and must come back
    unsavedText = currentScene ? SceneToText(*currentScene) : std::string();
    unsavedBeforePlay = SceneChanges::Unsaved();
  };
  script[30] = [] { PushQuickKey(SDLK_F5); };
  script[40] = [&] { whilePlaying = currentState; };
  script[41] = [] {  // Ctrl+Shift+F2: back to the editor
    PushKey(SDLK_LCTRL, true);
    PushKey(SDLK_LSHIFT, true);
  };
  script[42] = [] { PushKey(SDLK_F2, true); };
  script[44] = [] {
    PushKey(SDLK_F2, false);
    PushKey(SDLK_LSHIFT, false);
    PushKey(SDLK_LCTRL, false);
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
  };
  script[56] = [&] {
    afterReturn = currentState;
    returnedText = currentScene ? SceneToText(*currentScene) : std::string();
    childrenReturned = currentScene ? currentScene->root->transform.children.size() : 0;
    unsavedAfterReturn = SceneChanges::Unsaved();
    SaveShot("editor-returned");
  };
  script[60] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();
  programrun::EndRun();
  std::filesystem::current_path(previousFolder);

  EXPECT_EQ(exitCode, 0);
  ASSERT_FALSE(playedPath.empty());
  EXPECT_EQ(openedPath, playedPath);  // not the opening scene
  EXPECT_NE(savedFile.find("MovingPlatform"), std::string::npos);
  EXPECT_TRUE(unsavedBeforePlay);
  EXPECT_EQ(whilePlaying, Level);
  EXPECT_EQ(afterReturn, Editor);
  EXPECT_EQ(childrenReturned, childrenBefore + 3);
  EXPECT_EQ(returnedText, unsavedText);
  EXPECT_TRUE(unsavedAfterReturn);
}

// Work the program ends on without a save (killed: here the copy on the disk is kept aside before
// the run ends) comes back: the next editor on that scene asks, takes the copy back as unsaved
// changes, and a save writes them and drops the copy.
TEST(EditorWholeProgram, UnsavedWorkComesBackAfterTheProgramEndedWithoutASave) {
  const std::string home = MakeTestSubfolder();
  StartScript(home);
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::create_directories(home + "/work/Resource Files");
  std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(home + "/work");
  const std::string kept = home + "/kept.scn";

  std::string copyPath, originalText, editedText, copiedText, scenePath, offered, takenBackText, savedText;
  bool copyGoneAfterDiscard = false, unsavedAfterTakeBack = false, copyGoneAfterSave = false;
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(400, 560, 0); };
  script[22] = [] { PushQuickClick(400, 560); };
  script[26] = [] { PushQuickKey(SDLK_DELETE); };
  script[30] = [&] {
    if (!currentScene) return;
    copyPath = Platform::NativePath(SceneRecovery::CopyPath(currentScene->path));
    originalText = FileText(Platform::NativePath(currentScene->path));
    editedText = SceneToText(*currentScene);
    copiedText = FileText(copyPath);
    std::error_code error;
    std::filesystem::copy_file(copyPath, kept, error);  // what a kill would leave
    SceneChanges::Discard();
    copyGoneAfterDiscard = !std::filesystem::exists(copyPath);
    PushQuitEvent();
  };
  ASSERT_EQ(programrun::Run(), 0);
  programrun::EndRun();

  StartScript(home);
  OpenEditorOnTitleMenu();
  script[6] = [&] {  // before the editor opens
    std::error_code error;
    if (!copyPath.empty()) std::filesystem::copy_file(kept, copyPath, error);
  };
  script[20] = [&] {
    if (ChoiceModal && ChoiceModal->isOpen_) offered = ChoiceModal->message_;
    if (SDL_Window* window = SDL_GetWindowFromID(MainWindowId())) {
      SDL_RaiseWindow(window);
      SDL_SetWindowInputFocus(window);
    }
  };
  script[22] = [] { ClickAnswer(0); };
  script[34] = [&] {
    if (currentScene) takenBackText = SceneToText(*currentScene);
    unsavedAfterTakeBack = SceneChanges::Unsaved();
  };
  script[36] = [] { PushKey(SDLK_LCTRL, true); };
  script[37] = [] { PushKey(SDLK_s, true); };
  script[38] = [] { PushKey(SDLK_s, false); };
  script[39] = [] { PushKey(SDLK_LCTRL, false); };
  script[42] = [&] {
    if (currentScene) scenePath = Platform::NativePath(currentScene->path);
    savedText = FileText(scenePath);
    copyGoneAfterSave = !std::filesystem::exists(copyPath);
    PushQuitEvent();
  };
  const int exitCode = programrun::Run();
  programrun::EndRun();
  std::filesystem::current_path(previousFolder);

  EXPECT_EQ(exitCode, 0);
  ASSERT_FALSE(copyPath.empty());
  // Whole scene texts: compared as truth values, so a failure does not print them.
  EXPECT_TRUE(editedText != originalText);
  EXPECT_TRUE(copiedText == editedText);  // the copy holds the unsaved edit
  EXPECT_TRUE(copyGoneAfterDiscard);
  EXPECT_NE(offered.find("TitleMenu"), std::string::npos);
  EXPECT_TRUE(takenBackText == editedText);
  EXPECT_TRUE(unsavedAfterTakeBack);
  EXPECT_TRUE(savedText == editedText);
  EXPECT_TRUE(copyGoneAfterSave);
}

// The copy of unsaved work holds the last edit when the editor is left before the next timed
// write: for a play (F5, from which a quit ends the program without a question) and for a quit
// that nobody can answer (SIGTERM). It held only what was there at the write before.
TEST(EditorWholeProgram, TheCopyOfUnsavedWorkHoldsTheLastEditWhenTheEditorIsLeft) {
  for (const bool byPlay : {true, false}) {
    SCOPED_TRACE(byPlay ? "F5" : "quit");
    StartScript(MakeTestSubfolder());
    std::string copyPath, lastText, copiedText;
    bool firstEditCopied = false;
    auto rename = [](const char* name) {
      if (!currentScene || currentScene->root->transform.children.empty()) return;
      currentScene->root->transform.children.front()->owner->name = name;
      SceneChanges::Touch();
    };
    OpenEditorOnTitleMenu();
    script[30] = [&] {  // copied at once, the first of its run
      rename("First edit");
      if (currentScene) copyPath = Platform::NativePath(SceneRecovery::CopyPath(currentScene->path));
    };
    script[34] = [&] {
      firstEditCopied = FileText(copyPath).find("First edit") != std::string::npos;
      rename("Last edit");
      if (currentScene) lastText = SceneToText(*currentScene);
    };
    script[35] = [byPlay] {
      if (byPlay) PushQuickKey(SDLK_F5);
      else PushQuitEvent();
    };
    script[44] = [&] {
      copiedText = FileText(copyPath);
      // Back to the editor, which takes up the played scene: the next test's editor opens on its own.
      PushKey(SDLK_LCTRL, true);
      PushKey(SDLK_LSHIFT, true);
    };
    script[46] = [] { PushKey(SDLK_F2, true); };
    script[48] = [] {
      PushKey(SDLK_F2, false);
      PushKey(SDLK_LSHIFT, false);
      PushKey(SDLK_LCTRL, false);
      if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
    };
    script[60] = [] { PushQuitEvent(); };
    EXPECT_EQ(programrun::Run(), 0);
    programrun::EndRun();
    if (!byPlay) copiedText = FileText(copyPath);
    ASSERT_FALSE(copyPath.empty());
    std::error_code error;
    std::filesystem::remove(copyPath, error);  // the next run would be offered it back
    EXPECT_TRUE(firstEditCopied);
    EXPECT_NE(copiedText.find("Last edit"), std::string::npos);
    EXPECT_TRUE(copiedText == lastText);  // whole texts: a failure does not print them
  }
}

// ImGui's pointer and the program's own agree when the pointer leaves the window: the row it
// left is no longer hovered (the last position inside kept it so), and it is back on its return.
TEST(EditorWholeProgram, APointerThatLeftTheWindowHoversNothing) {
  StartScript(MakeTestSubfolder());
  std::string hoveredOver, hoveredAfterLeave = "?", hoveredOnReturn;
  auto hovered = [] {
    const ImGuiWindow* window = ImGui::GetCurrentContext() ? GImGui->HoveredWindow : nullptr;
    return window ? std::string(window->Name) : std::string();
  };
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(60, 300, 0); };  // over the hierarchy
  script[24] = [&] {
    hoveredOver = hovered();
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
  };
  script[28] = [&] {
    hoveredAfterLeave = hovered();
    PushWindowEvent(SDL_WINDOWEVENT_ENTER);
    PushMouse(60, 300, 0);
  };
  script[32] = [&] {
    hoveredOnReturn = hovered();
    PushQuitEvent();
  };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_EQ(hoveredOver, "Hierarchy");
  EXPECT_EQ(hoveredAfterLeave, "");
  EXPECT_EQ(hoveredOnReturn, "Hierarchy");
}

// A component deleted in the inspector (its Delete button, answered Yes) is one step of the
// history: Ctrl+Z makes it again with its values in its place, Ctrl+Y deletes it again.
TEST(EditorWholeProgram, ADeletedComponentComesBackWithUndo) {
  StartScript(MakeTestSubfolder());
  const std::string sound = "class SoundPlayer";
  std::string selectedName, originalText, undoneText;
  bool goneAfterYes = false, backAfterUndo = false, goneAfterRedo = false;
  GameObject* selected = nullptr;
  auto ctrlKey = [](int frame, SDL_Keycode key) {
    script[frame] = [] { PushKey(SDLK_LCTRL, true); };
    script[frame + 1] = [key] { PushKey(key, true); };
    script[frame + 2] = [key] { PushKey(key, false); };
    script[frame + 3] = [] { PushKey(SDLK_LCTRL, false); };
  };
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(585, 720, 0); };
  script[22] = [] { PushQuickClick(585, 720); };  // the Credits button
  script[26] = [&] {
    selected = EditorSelection::primary;
    if (!selected || !currentScene) return;
    selectedName = selected->name;
    originalText = SceneToText(*currentScene);
    for (Component* component : selected->components)  // what its Delete button does
      if (component->typeName == sound) pendingComponentDeletion = component;
    AskChoice("Choice", "Are you sure?", DeleteComponentCallback);
  };
  script[30] = [] { ClickAnswer(0); };
  script[34] = [&] { goneAfterYes = selected && !selected->HasComponentNamed(sound); };
  script[35] = [] { PushMouse(700, 400, 0); };
  ctrlKey(36, SDLK_z);
  script[44] = [&] {
    backAfterUndo = selected && selected->HasComponentNamed(sound);
    if (currentScene) undoneText = SceneToText(*currentScene);
  };
  ctrlKey(46, SDLK_y);
  script[54] = [&] {
    goneAfterRedo = selected && !selected->HasComponentNamed(sound);
    PushQuitEvent();
  };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_EQ(selectedName, "Credits Button");
  EXPECT_TRUE(goneAfterYes);
  EXPECT_TRUE(backAfterUndo);
  EXPECT_TRUE(undoneText == originalText);  // values and order as they were (texts not printed)
  EXPECT_TRUE(goneAfterRedo);
}

// Ctrl let go a frame or two before the letter still makes the shortcut: the letter went down with
// Ctrl held. A letter pressed alone afterwards is no shortcut.
TEST(EditorWholeProgram, AShortcutCountsWhenCtrlIsLetGoBeforeTheLetter) {
  StartScript(MakeTestSubfolder());
  const std::string sound = "class SoundPlayer";
  bool goneAfterYes = false, backAfterUndo = false, goneAfterRedo = false, goneAfterLoneZ = false;
  GameObject* selected = nullptr;
  auto ctrlFirstUp = [](int frame, SDL_Keycode key, int gap) {
    script[frame] = [] { PushKey(SDLK_LCTRL, true); };
    script[frame + 1] = [key] { PushKey(key, true); };
    script[frame + 2] = [] { PushKey(SDLK_LCTRL, false); };
    script[frame + 2 + gap] = [key] { PushKey(key, false); };
  };
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(585, 720, 0); };
  script[22] = [] { PushQuickClick(585, 720); };  // the Credits button
  script[26] = [&] {
    selected = EditorSelection::primary;
    if (!selected) return;
    for (Component* component : selected->components)
      if (component->typeName == sound) pendingComponentDeletion = component;
    AskChoice("Choice", "Are you sure?", DeleteComponentCallback);
  };
  script[30] = [] { ClickAnswer(0); };
  script[34] = [&] { goneAfterYes = selected && !selected->HasComponentNamed(sound); };
  script[35] = [] { PushMouse(700, 400, 0); };
  ctrlFirstUp(36, SDLK_z, 1);
  script[44] = [&] { backAfterUndo = selected && selected->HasComponentNamed(sound); };
  ctrlFirstUp(46, SDLK_y, 2);
  script[54] = [&] { goneAfterRedo = selected && !selected->HasComponentNamed(sound); };
  script[56] = [] { PushKey(SDLK_z, true); };
  script[58] = [] { PushKey(SDLK_z, false); };
  script[62] = [&] {
    goneAfterLoneZ = selected && !selected->HasComponentNamed(sound);
    PushQuitEvent();
  };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_TRUE(goneAfterYes);
  EXPECT_TRUE(backAfterUndo);
  EXPECT_TRUE(goneAfterRedo);
  EXPECT_TRUE(goneAfterLoneZ);
}

void PushWheel(int x, int y, int notches) {
  PushMouse(x, y, 0);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = MainWindowId();
  wheel.wheel.y = notches;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&wheel);
}

// The centre of a window by its ImGui name, or (0, 0).
SDL_Point WindowCentre(const std::string& name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(name.c_str());
  if (!window) return {0, 0};
  return {static_cast<int>(window->Pos.x + window->Size.x / 2), static_cast<int>(window->Pos.y + window->Size.y / 2)};
}

// A wheel turned beside an open question box leaves the scene view behind it as it is; with the
// box answered the same wheel over the scene view zooms.
TEST(EditorWholeProgram, TheWheelUnderAQuestionBoxDoesNotZoomTheScene) {
  StartScript(MakeTestSubfolder());
  float zoomBefore = 0.0f, zoomUnderBox = -1.0f, zoomAfter = 0.0f;
  SDL_Point inspector{}, scene{};
  OpenEditorOnTitleMenu();
  script[20] = [&] {
    inspector = WindowCentre(InspectorTitle);
    const WindowRect view = SceneViewRect();
    scene = {static_cast<int>(view.x + view.w / 2), static_cast<int>(view.y + view.h / 4)};
    AskChoice("Choice", "Are you sure?", [] {});
  };
  script[24] = [&] {
    zoomBefore = Camera::zoom;
    PushWheel(inspector.x, inspector.y, 2);
  };
  script[26] = [&] { PushWheel(scene.x, scene.y, 2); };
  script[28] = [&] { zoomUnderBox = Camera::zoom; };
  script[30] = [] { ClickAnswer(1); };
  script[34] = [&] { PushWheel(scene.x, scene.y, 2); };
  script[37] = [&] {
    zoomAfter = Camera::zoom;
    PushQuitEvent();
  };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_GT(inspector.x, 0);
  EXPECT_EQ(zoomUnderBox, zoomBefore);
  EXPECT_NE(zoomAfter, zoomBefore);
}

// The inspector scrolled down keeps its place while the same object stays selected and starts at
// its top for another object.
TEST(EditorWholeProgram, TheInspectorStartsAtTheTopForANewlySelectedObject) {
  StartScript(MakeTestSubfolder());
  float scrolled = 0.0f, afterSameClick = 0.0f, afterOtherClick = -1.0f;
  std::string otherName;
  auto inspectorScroll = [] {
    const ImGuiWindow* window = ImGui::FindWindowByName(InspectorTitle.c_str());
    return window ? window->Scroll.y : -1.0f;
  };
  OpenEditorOnTitleMenu();
  script[20] = [] { PushMouse(585, 720, 0); };
  script[22] = [] { PushQuickClick(585, 720); };  // the Credits button
  script[26] = [] {
    const SDL_Point centre = WindowCentre(InspectorTitle);
    PushWheel(centre.x, centre.y, -20);
  };
  script[30] = [&] { scrolled = inspectorScroll(); };
  script[32] = [] { PushMouse(585, 720, 0); };
  script[34] = [] { PushQuickClick(585, 720); };  // the same button again
  script[38] = [&] { afterSameClick = inspectorScroll(); };
  script[40] = [] { PushMouse(585, 359, 0); };
  script[42] = [] { PushQuickClick(585, 359); };  // the Play button
  script[46] = [&] {
    afterOtherClick = inspectorScroll();
    if (EditorSelection::primary) otherName = EditorSelection::primary->name;
    PushQuitEvent();
  };
  EXPECT_EQ(programrun::Run(), 0);
  programrun::EndRun();
  EXPECT_GT(scrolled, 0.0f);
  EXPECT_EQ(afterSameClick, scrolled);
  EXPECT_EQ(otherName, "Play");
  EXPECT_EQ(afterOtherClick, 0.0f);
}

// An object dragged from the hierarchy onto a prefab file asks before the prefab is replaced, and
// No leaves its file as it was (the drop wrote it at once, with no undo).
TEST(EditorWholeProgram, AnObjectDroppedOnAPrefabFileAsksFirst) {
  const std::string home = MakeTestSubfolder();
  StartScript(home);
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::create_directories(home + "/work/Resource Files");
  std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(home + "/work");
  const std::string prefab = home + "/work/Resource Files/Prefabs/Enemies/DivingEnemy.pfb";
  const std::string prefabText = FileText(prefab);

  SDL_Point root{}, row{}, file{};
  std::string pickedName, question, textAtQuestion, textAfterNo = "?";
  bool askedAfterNo = true;
  OpenEditorOnTitleMenu();
  script[14] = [&] {
    SelectFolder(BrowserFolder({"Prefabs", "Enemies"}));
    const ImGuiWindow* hierarchy = ImGui::FindWindowByName("Hierarchy");
    if (!hierarchy) return;
    const float line = ImGui::GetFontSize();
    root = {static_cast<int>(hierarchy->DC.CursorStartPos.x + line * 0.5f),
            static_cast<int>(hierarchy->DC.CursorStartPos.y + line * 0.5f)};
    PushMouse(root.x, root.y, 0);
  };
  script[16] = [&] { PushQuickClick(root.x, root.y); };  // the scene's arrow: its objects show
  script[20] = [&] {
    row = {root.x + 60, root.y + 31};  // the first object's row, under the scene's
    PushMouse(row.x, row.y, 0);
  };
  script[22] = [&] { PushQuickClick(row.x, row.y); };
  script[26] = [&] {
    if (EditorSelection::primary) pickedName = EditorSelection::primary->name;
    file = FirstFileOfFileView();
  };
  script[28] = [&] { PushMouse(row.x, row.y, 1); };
  for (int i = 1; i <= 10; ++i)
    script[28 + i] = [&, i] { PushMouse(row.x + (file.x - row.x) * i / 10, row.y + (file.y - row.y) * i / 10, 0); };
  script[40] = [&] { PushMouse(file.x, file.y, 2); };
  script[44] = [&] {
    if (ChoiceModal && ChoiceModal->isOpen_) question = ChoiceModal->message_;
    textAtQuestion = FileText(prefab);
  };
  script[46] = [] { ClickAnswer(1); };
  script[50] = [&] {
    askedAfterNo = ChoiceModal && ChoiceModal->isOpen_;
    textAfterNo = FileText(prefab);
    PushQuitEvent();
  };
  const int exitCode = programrun::Run();
  programrun::EndRun();
  std::filesystem::current_path(previousFolder);

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(pickedName, "Backdrop");
  EXPECT_NE(question.find("DivingEnemy.pfb"), std::string::npos);
  EXPECT_NE(question.find("Backdrop"), std::string::npos);
  EXPECT_TRUE(textAtQuestion == prefabText);  // texts compared as truth values: not printed
  EXPECT_FALSE(askedAfterNo);
  EXPECT_TRUE(textAfterNo == prefabText);
}

}  // namespace
