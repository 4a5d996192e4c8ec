// Closing the program window while the editor holds unsaved scene changes, through the real loop
// under Xvfb: the close asks save, discard or cancel first, as F1 and File > Exit do.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/editorwindow.h"
#include "editor/scenechanges.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/programrun.h"
#include "support/teststate.h"
#include "system/programstate.h"
#include "system/window.h"

namespace {

constexpr int kLastFrame = 400;  // a run that got stuck ends here, and the test fails

// Answers as the modal's buttons do (0 yes, 1 no, 2 cancel). Real clicks on the modal are the
// whole-program editor test's; here they would move the display's shared pointer and focus.
void ClickAnswer(int slot) {
  if (!ChoiceModal || !ChoiceModal->isOpen_) return;
  std::function<void()> callback = slot == 0 ? ChoiceModal->onYes_ : slot == 1 ? ChoiceModal->onNo_ : nullptr;
  ChoiceModal->isOpen_ = false;
  if (callback) callback();
}

bool Asking() { return ChoiceModal && ChoiceModal->isOpen_ && ChoiceModal->answerRects_[0].w > 0; }

bool MainWindowAlive() { return mainWindow && Platform::IsWindow(mainWindow->hwnd); }

void KeepImGuiSettingsInTestFolder() {
  static std::string path;
  if (path != TestFolder() + "/imgui.ini") path = TestFolder() + "/imgui.ini";
  if (ImGui::GetCurrentContext() && ImGui::GetIO().IniFilename != path.c_str())
    ImGui::GetIO().IniFilename = path.c_str();
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Each run edits a copy of the resources in the test's own folder, so saves are real.
class EditorClose : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string home = MakeTestSubfolder();
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    previousFolder = std::filesystem::current_path();
    std::filesystem::create_directories(home + "/work/Resource Files");
    std::filesystem::copy(previousFolder / "Resource Files", home + "/work/Resource Files",
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(home + "/work");
  }
  void TearDown() override { std::filesystem::current_path(previousFolder); }

  // Runs the program from start-up; `step` is called once a frame from frame 20 in the editor.
  // Returns the frame in which the program ended.
  int Run(std::function<void()> step) {
    programrun::Reset();
    programrun::script[2] = [] { programrun::PushFocus(); };
    programrun::script[4] = [] { nextState = Editor; };
    programrun::script[kLastFrame] = [] { programrun::PushQuitEvent(); };  // ends without a question
    programrun::everyFrame = [step = std::move(step)] {
      KeepImGuiSettingsInTestFolder();
      if (programrun::frame >= 20) step();
    };
    exitCode = programrun::Run();
    programrun::EndRun();
    return programrun::frame;
  }

  // The scene's first object is renamed: an edit the scene file would hold.
  void EditTheScene() {
    ASSERT_TRUE(currentScene && currentScene->root && !currentScene->root->transform.children.empty());
    scenePath = Platform::NativePath(currentScene->path);
    originalText = FileText(scenePath);
    currentScene->root->transform.children.front()->owner->name += " edited";
    SceneChanges::Touch();
    editedText = SceneToText(*currentScene);
  }

  std::filesystem::path previousFolder;
  int exitCode = -1;
  std::string scenePath, originalText, editedText;
};

// Cancel keeps the program and the edit; a save that fails is shown and the program stays;
// a save that works writes the file and then the program ends.
TEST_F(EditorClose, CancelKeepsEditingAFailedSaveStaysAndSaveWritesThenQuits) {
  bool askedOnClose = false, threeWay = false, aliveWhileAsking = false;
  bool runningAfterCancel = false, unsavedAfterCancel = false;
  bool errorShown = false, runningAfterFailedSave = false, unsavedAfterFailedSave = false;
  int phase = 0, wait = 0, tries = 0, answeredAt = 0;
  std::string realPath;
  const int endedAt = Run([&] {
    if (wait > 0) {
      --wait;
      return;
    }
    switch (phase) {
      case 0:
        if (currentState != Editor) return;
        EditTheScene();
        programrun::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        phase = 1;
        return;
      case 1:  // the question, the program still there
        if (!Asking()) return;
        askedOnClose = true;
        threeWay = ChoiceModal->cancelLabel_ == "Cancel";
        aliveWhileAsking = currentState == Editor && nextState == Editor && MainWindowAlive();
        ClickAnswer(2);
        phase = 2, wait = 3;
        return;
      case 2:
        if (Asking() && ++tries < 6) {
          ClickAnswer(2);
          wait = 3;
          return;
        }
        runningAfterCancel = currentState == Editor && !Asking() && MainWindowAlive();
        unsavedAfterCancel = SceneChanges::Unsaved() && SceneToText(*currentScene) == editedText;
        // The next save cannot be written: its folder does not exist.
        realPath = currentScene->path;
        currentScene->path = "Missing Folder\\Scene.scn";
        programrun::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        phase = 3, tries = 0;
        return;
      case 3:
        if (!Asking()) return;
        ClickAnswer(0);
        phase = 4, wait = 3;
        return;
      case 4:
        if (Asking() && ++tries < 6) {
          ClickAnswer(0);
          wait = 3;
          return;
        }
        errorShown = ErrorModal && ErrorModal->isOpen_;
        runningAfterFailedSave = currentState == Editor && MainWindowAlive();
        unsavedAfterFailedSave = SceneChanges::Unsaved();
        if (ErrorModal) ErrorModal->isOpen_ = false;  // the designer reads it and closes it
        currentScene->path = realPath;
        programrun::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        phase = 5, tries = 0, wait = 2;
        return;
      case 5:
        if (!Asking()) return;
        ClickAnswer(0);
        answeredAt = programrun::frame;
        phase = 6, wait = 3;
        return;
      case 6:
        if (Asking() && ++tries < 6) {
          ClickAnswer(0);
          answeredAt = programrun::frame;
          wait = 3;
        }
        return;
      default: return;
    }
  });

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(askedOnClose);
  EXPECT_TRUE(threeWay);
  EXPECT_TRUE(aliveWhileAsking);
  EXPECT_TRUE(runningAfterCancel);
  EXPECT_TRUE(unsavedAfterCancel);
  EXPECT_TRUE(errorShown);
  EXPECT_TRUE(runningAfterFailedSave);
  EXPECT_TRUE(unsavedAfterFailedSave);
  EXPECT_FALSE(std::filesystem::exists("Missing Folder"));
  // Saved, then ended by that answer and not by the run's last frame.
  EXPECT_GT(answeredAt, 0);
  EXPECT_LT(endedAt, kLastFrame);
  EXPECT_NE(editedText, originalText);
  std::string saved = FileText(scenePath);
  saved.erase(std::remove(saved.begin(), saved.end(), '\r'), saved.end());
  EXPECT_EQ(saved, editedText);
}

TEST_F(EditorClose, DiscardQuitsAndLeavesTheFile) {
  bool asked = false;
  int phase = 0, wait = 0, tries = 0;
  const int endedAt = Run([&] {
    if (wait > 0) {
      --wait;
      return;
    }
    if (phase == 0 && currentState == Editor) {
      EditTheScene();
      programrun::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
      phase = 1;
    } else if (phase == 1 && Asking() && tries++ < 6) {
      asked = true;
      ClickAnswer(1);
      wait = 3;
    }
  });

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(asked);
  EXPECT_LT(endedAt, kLastFrame);
  EXPECT_FALSE(scenePath.empty());
  EXPECT_EQ(FileText(scenePath), originalText);
}

// Nothing to save: the close ends the program at once, as it does outside the editor.
TEST_F(EditorClose, WithoutUnsavedChangesTheCloseQuitsAtOnce) {
  int closedAt = 0;
  bool asked = false;
  const int endedAt = Run([&] {
    asked = asked || Asking();
    if (closedAt == 0 && currentState == Editor) {
      closedAt = programrun::frame;
      programrun::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    }
  });

  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(closedAt, 0);
  EXPECT_FALSE(asked);
  EXPECT_LE(endedAt, closedAt + 1);
}

}  // namespace
