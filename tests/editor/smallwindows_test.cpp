/*
 * Runs the editor's new-scene, unsaved-changes and scene-list export paths against real files in a
 * scratch working folder. The fixture hooks its own choice and error windows into the editor's
 * globals and records the requested program state, so a test reads what the user would be asked
 * and answers by calling the window's callback. Scene edits follow one path: change an object,
 * call SceneChanges::Touch, then let SceneChanges::Guard either run the leave action at once or
 * open the question. The current scene, the pending scene, both windows and the working folder are
 * process-wide, so every test depends on SetUp and TearDown to isolate them.
 */
#include "editor/smallwindows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editorwindow.h"
#include "editor/scenechanges.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "support/teststate.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A working folder of its own with a scene folder holding "Old.scn", the questions' windows,
// and the program-state request caught.
class NewSceneAndUnsavedChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTestSubfolder();
    previousFolder = fs::current_path();
    fs::create_directories(folder + "/Resource Files/Scenes");
    std::ofstream(folder + "/Resource Files/Scenes/Old.scn") << "OLD";
    std::ofstream(folder + "/outside.scn") << "KEEP";
    // Scene paths in these tests are relative ("Resource Files\\..."), so the process has to stand
    // in the scratch folder or saves would land elsewhere.
    fs::current_path(folder);
    ChoiceModal = &choice;
    ErrorModal = &error;
    requested = -1;
    // The lambda captures nothing, so the value it records must be static. It outlives each
    // fixture, hence the reset to -1 above, which stands for "nothing requested".
    requestProgramState = [](int state) { requested = state; };
    SceneChanges::Baseline();  // changes an earlier test left marked would ask first
  }
  // Both windows are members of the fixture, so the global pointers must be cleared before it
  // dies. Baseline runs after the scene is gone, so no test's edits carry over to the next.
  void TearDown() override {
    ChoiceModal = nullptr;
    ErrorModal = nullptr;
    delete pendingScene;
    pendingScene = nullptr;
    delete currentScene;
    currentScene = nullptr;
    SceneChanges::Baseline();
    fs::current_path(previousFolder);
  }
  // No file is written here: the baseline alone makes the fresh scene count as unchanged. Edits
  // must therefore come after this call.
  void OpenScene(const std::string& path) {
    auto* root = new GameObject("Root");
    root->transform.AddChild(new GameObject("Block", {10.0f, 20.0f}));
    currentScene = new Scene(path, root);
    SceneChanges::Baseline();
  }
  // Valid only after OpenScene, which gives the root its single child.
  GameObject* Block() { return currentScene->root->transform.children[0]->owner; }

  static int requested;
  std::string folder;
  fs::path previousFolder;
  EditorChoiceModalWindow choice;
  EditorErrorModalWindow error;
};
int NewSceneAndUnsavedChanges::requested = -1;

TEST_F(NewSceneAndUnsavedChanges, NamesThatLeaveTheSceneFolderAreRefused) {
  // The rule is stricter than staying in the folder: "x..y" names a plain file, yet two dots in a
  // row are refused anywhere, as are both slash kinds and a tab.
  for (const char* bad : {"../outside", "..", "a/b", "a\\b", "x..y", "tab\tname"}) {
    SCOPED_TRACE(bad);
    error.isOpen_ = false;
    EXPECT_FALSE(IsNewSceneName(bad));
    EXPECT_FALSE(StartNewScene(bad));
    EXPECT_TRUE(error.isOpen_);
    EXPECT_EQ(NewScene(bad), nullptr);
    EXPECT_EQ(pendingScene, nullptr);
    EXPECT_EQ(requested, -1);
  }
  EXPECT_EQ(ReadFile(folder + "/outside.scn"), "KEEP");
  EXPECT_TRUE(IsNewSceneName("Level 3"));
}

TEST_F(NewSceneAndUnsavedChanges, AnExistingSceneIsReplacedOnlyWhenTheUserSaysSo) {
  EXPECT_TRUE(StartNewScene("Old"));
  EXPECT_TRUE(choice.isOpen_);
  EXPECT_TRUE(choice.defaultNo_);  // the default answer keeps the file
  EXPECT_EQ(pendingScene, nullptr);
  EXPECT_EQ(requested, -1);
  EXPECT_FALSE(choice.onNo_);
  ASSERT_TRUE(choice.onYes_);
  choice.onYes_();
  ASSERT_NE(pendingScene, nullptr);
  EXPECT_EQ(pendingScene->path, "Resource Files\\Scenes\\Old.scn");
  EXPECT_EQ(requested, kRestartProgramState);
  EXPECT_EQ(ReadFile(folder + "/Resource Files/Scenes/Old.scn"), "OLD");  // not before a save

  // The test owns the pending scene here. Clearing it lets the later non-null check prove that
  // "Fresh" made a scene of its own.
  delete pendingScene;
  pendingScene = nullptr;
  choice.isOpen_ = false;
  EXPECT_TRUE(StartNewScene("Fresh"));  // a new name asks nothing
  EXPECT_FALSE(choice.isOpen_);
  ASSERT_NE(pendingScene, nullptr);
}

TEST_F(NewSceneAndUnsavedChanges, ChangesAreTrackedAgainstTheSavedTextAndAskedAboutBeforeLeaving) {
  OpenScene("Resource Files\\Scenes\\Edited.scn");
  int left = 0;
  auto leave = [&left] { ++left; };
  SceneChanges::Guard(leave);  // nothing changed: no question
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(choice.isOpen_);

  Block()->name = "Renamed";
  SceneChanges::Touch();
  EXPECT_TRUE(SceneChanges::Unsaved());
  Block()->name = "Block";  // changed back: nothing to save
  SceneChanges::Touch();
  EXPECT_FALSE(SceneChanges::Unsaved());

  // Moves the block from (10, 20) to (30, 20); the 30.000000 looked for in the saved file is this
  // x value.
  Block()->transform.SetPosition({30.0f, 20.0f});
  SceneChanges::Touch();
  SceneChanges::Guard(leave);
  EXPECT_EQ(left, 1);
  ASSERT_TRUE(choice.isOpen_);
  EXPECT_EQ(choice.yesLabel_, "Save");
  EXPECT_EQ(choice.noLabel_, "Discard");
  EXPECT_EQ(choice.cancelLabel_, "Cancel");
  // Cancel is the title bar's close or the third button: no callback, still unsaved.
  choice.isOpen_ = false;
  EXPECT_TRUE(SceneChanges::Unsaved());

  // The earlier question was closed without an answer, so asking again must set up the callbacks
  // anew. Saving runs the leave action once, taking the count from 1 to 2.
  SceneChanges::Guard(leave);
  choice.onYes_();  // save
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(SceneChanges::Unsaved());
  EXPECT_NE(ReadFile(folder + "/Resource Files/Scenes/Edited.scn").find("30.000000"), std::string::npos);
  choice.isOpen_ = false;
  SceneChanges::Guard(leave);  // after a save nothing is asked
  EXPECT_EQ(left, 3);
  EXPECT_FALSE(choice.isOpen_);

  Block()->name = "Discarded";
  SceneChanges::Touch();
  SceneChanges::Guard(leave);
  ASSERT_TRUE(choice.isOpen_);
  // Discarding leaves (count 4) and also ends the unsaved state, so the next Guard passes straight
  // through (count 5).
  choice.onNo_();  // discard
  EXPECT_EQ(left, 4);
  choice.isOpen_ = false;
  SceneChanges::Guard(leave);
  EXPECT_EQ(left, 5);
  EXPECT_FALSE(choice.isOpen_);
}

TEST_F(NewSceneAndUnsavedChanges, ASaveThatFailsIsShownAndDoesNotLeave) {
  // The folder in this path does not exist, so the file cannot be opened for writing. The leave
  // action must then stay unrun, or the edit would be lost.
  OpenScene("Resource Files\\Missing Folder\\Edited.scn");
  Block()->name = "Renamed";
  SceneChanges::Touch();
  int left = 0;
  SceneChanges::Guard([&left] { ++left; });
  ASSERT_TRUE(choice.onYes_);
  choice.onYes_();
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(error.isOpen_);
  EXPECT_TRUE(SceneChanges::Unsaved());
}

// The scene list goes to the game only when it can start on it and the file took it; otherwise the
// file keeps what it held and the window says so.
TEST_F(NewSceneAndUnsavedChanges, ASceneListExportThatCannotServeTheGameIsNotReportedDone) {
  // Both lists are globals shared with other tests, so they are copied here and put back at the
  // end.
  const std::vector<std::string> savedList = sceneList, savedEditorList = editorSceneList;
  fs::create_directories(folder + "/Resource Files/Config");
  const std::string config = folder + "/Resource Files/Config/SceneConfig.ini";
  // The temporary stream closes at the end of this statement, so the read below sees the whole
  // text.
  std::ofstream(config) << "Resource Files\\Scenes\\Old.scn\n";
  const std::string before = ReadFile(config);

  editorSceneList.clear();
  ExportSceneConfigCallback();
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(error.message_.find("Exported!"), std::string::npos);
  EXPECT_EQ(ReadFile(config), before);

  error.isOpen_ = false;
  editorSceneList = {"Resource Files\\Scenes\\Old.scn", "Resource Files\\Scenes\\New.scn"};
  // With the Config folder gone the list itself is valid but the write fails; sceneList must then
  // stay as it was, in step with what the game can read.
  fs::remove_all(folder + "/Resource Files/Config");
  ExportSceneConfigCallback();
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(error.message_.find("Exported!"), std::string::npos);
  EXPECT_EQ(sceneList, savedList);

  error.isOpen_ = false;
  fs::create_directories(folder + "/Resource Files/Config");
  ExportSceneConfigCallback();
  EXPECT_EQ(error.message_, "Scene Configuration Exported!");
  EXPECT_EQ(ReadFile(config).find("New.scn") != std::string::npos, true);

  sceneList = savedList;
  editorSceneList = savedEditorList;
}

}  // namespace
