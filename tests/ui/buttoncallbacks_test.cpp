/*
 * Runs the menu actions by name and checks what they leave in the program's globals: the requested
 * state, the pending scene index or path, the running flag and the active pages. Actions do not
 * load a scene themselves; they record a request, which the tests read back. Escape handling works
 * on the same flags, so pause, control pages and win screen are tested together. The fixture
 * builds one object per menu page and resets these globals around each test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/keyboard.h"
#include "system/config.h"
#include "system/programstate.h"
#include "ui/buttoncallbacks.h"
#include "ui/fadingbutton.h"
#include "uitestsupport.h"

namespace {

// The scene list, program state and menu pages of one test, restored afterwards.
class ButtonCallbacksTest : public testing::Test {
 protected:
  void SetUp() override {
    // Seven scenes, so the valid indices are 0 to 6. Tests that need another length assign the
    // list anew.
    sceneList = {"0", "1", "2", "3", "4", "5", "6"};
    nextState = Level;
    pendingSceneIndex = -1;
    pendingScenePath.clear();
    isHowToPlayOpen_ = false;
    for (const char* name : {"Pause", "Control Body", "Control Face", "Control Controller", "Credits", "Win Screen",
                             "Are you sure"}) {
      GameObject* page = new GameObject(name);
      scene.root->transform.AddChild(page);
      page->SetActive(false, true);
    }
    // The pages are looked up by object name, so this has to follow the loop that attaches them.
    // It fills the page pointers the tests read, such as pausePage_.
    FindMenuPages();
  }
  void TearDown() override {
    nextState = Level;
    pendingSceneIndex = -1;
    pendingScenePath.clear();
    isHowToPlayOpen_ = false;
    isGameRunning_ = true;
    // The scene member is destroyed after TearDown. Searching again without a root keeps the
    // global page pointers from naming objects that are about to go.
    uiRoot_ = nullptr;
    FindMenuPages();
  }
  // Finds an entry by name, so a test does not depend on its index. A failed ASSERT here leaves
  // Run and not the calling test, which goes on to its own checks.
  void Run(const char* name, const std::string& parameter = "") {
    for (const ButtonCallbackEntry& entry : ButtonCallbackTable) {
      if (entry.name == name) {
        ASSERT_TRUE(entry.callback) << name;
        entry.callback(parameter);
        return;
      }
    }
    FAIL() << "no entry " << name;
  }
  // One pause-input step with Escape down or up.
  void EscapeStep(bool down) {
    // The old state has to be copied before the key is written. Pause input compares both arrays,
    // and in the other order a release would look like a key that was up all along.
    std::memcpy(previousKeys, currentKeys, 256);
    currentKeys[Platform::kVkEscape] = down ? 0x80 : 0;
    UpdatePauseInput();
  }

  UITestScene scene;
};

TEST_F(ButtonCallbacksTest, TableHoldsTheNineteenEntriesInOrder) {
  const std::vector<const char*> names = GetButtonCallbackNames();
  ASSERT_EQ(names.size(), 19u);
  EXPECT_STREQ(names[0], "None");
  EXPECT_STREQ(names[4], "Resume Game");
  EXPECT_STREQ(names[15], "Select level");
  EXPECT_STREQ(names[16], "GoToLevelSelect");
  EXPECT_STREQ(names[17], "Open Options");  // after the others: scenes keep their indices
  EXPECT_STREQ(names[18], "Roll Credits");
  // Index 0 is a real entry, but its callback is empty, just like the result for an index outside
  // the table.
  EXPECT_FALSE(ButtonCallbackAt(0));
  EXPECT_FALSE(ButtonCallbackAt(19));
  EXPECT_FALSE(ButtonCallbackAt(-1));
}

TEST_F(ButtonCallbacksTest, SceneActionsRequestTheRestartWithTheirScene) {
  struct Case {
    const char* name;
    size_t minimumScenes;
    int scene;
  };
  // Each minimum is the target index plus one: scene 3 exists from four scenes on. With one scene
  // less the index would lie past the end, so neither the state nor the pending index changes.
  for (const Case& c : {Case{"GoToLevel", 4, 3}, Case{"Back To Menu", 2, 1}, Case{"GoToLevelSelect", 3, 2}}) {
    sceneList.assign(c.minimumScenes, "scene");
    nextState = Level;
    pendingSceneIndex = -1;
    Run(c.name);
    EXPECT_EQ(nextState, Restart) << c.name;
    EXPECT_EQ(pendingSceneIndex, c.scene) << c.name;
    sceneList.assign(c.minimumScenes - 1, "scene");  // too short: nothing
    nextState = Level;
    pendingSceneIndex = -1;
    Run(c.name);
    EXPECT_EQ(nextState, Level) << c.name;
    EXPECT_EQ(pendingSceneIndex, -1) << c.name;
  }
  Run("GoToEditor");
  EXPECT_EQ(nextState, Editor);
  Run("QuitGame");
  EXPECT_EQ(nextState, Quit);
}

TEST_F(ButtonCallbacksTest, RestartFromASceneLoadedByPathKeepsThePath) {
  Scene loaded("Resource Files\\Scenes\\Custom.scn", nullptr);
  Scene* saved = currentScene;
  const int savedIndex = currentSceneIndex;
  currentScene = &loaded;
  // Index -1 marks a scene that is not in the list. Restart then has no index to request and
  // passes the path on instead.
  currentSceneIndex = -1;
  Run("Restart");
  EXPECT_EQ(nextState, Restart);
  EXPECT_EQ(pendingSceneIndex, -1);
  EXPECT_EQ(pendingScenePath, "Resource Files\\Scenes\\Custom.scn");
  // The loaded scene is a local object, so the global pointer must let go of it before the test
  // returns.
  currentScene = saved;
  currentSceneIndex = savedIndex;
}

TEST_F(ButtonCallbacksTest, SelectLevelHonoursTheLevelReachedAndTheList) {
  config.level = 4;
  struct Case {
    const char* parameter;
    int scene;  // -1: refused
  };
  // The scene is the number plus 3 and may not exceed config.level. So 1 gives 4 and passes, while
  // 2 gives 5 and is refused although the list has it. Text without a number counts as 0 and gives
  // 3, -4 gives -1, and the last value does not fit an int.
  for (const Case& c : {Case{"1", 4}, Case{" +1", 4}, Case{"2", -1}, Case{"level", 3}, Case{"-4", -1},
                        Case{"99999999999", -1}}) {
    pendingSceneIndex = -1;
    nextState = Level;
    Run("Select level", c.parameter);
    EXPECT_EQ(pendingSceneIndex, c.scene) << c.parameter;
    EXPECT_EQ(nextState, c.scene >= 0 ? Restart : Level) << c.parameter;
  }
  config.level = 100;  // reached, but beyond the list
  pendingSceneIndex = -1;
  // 4 + 3 = 7 is below the level reached, but the list ends at 6, so the second limit refuses it.
  Run("Select level", "4");
  EXPECT_EQ(pendingSceneIndex, -1);
}

TEST_F(ButtonCallbacksTest, PagesShowAndHide) {
  Run("Open Credits");
  EXPECT_TRUE(creditsPage_->isActive);
  Run("Close Credits");
  EXPECT_FALSE(creditsPage_->isActive);
  Run("Open Are You Sure");
  EXPECT_TRUE(areYouSurePage_->isActive);
  // Without a pad the keyboard pages come first. Each later step hides the page before it, so one
  // control page shows at a time, and closing also clears the flag that Escape looks at.
  Run("How To Play");  // no pad
  EXPECT_TRUE(controlBodyPage_->isActive);
  EXPECT_FALSE(controlFacePage_->isActive);
  EXPECT_TRUE(isHowToPlayOpen_);
  Run("How To Play 2");
  EXPECT_FALSE(controlBodyPage_->isActive);
  EXPECT_TRUE(controlFacePage_->isActive);
  Run("How To Play 3");
  EXPECT_TRUE(controlControllerPage_->isActive);
  Run("Close How To Play");
  EXPECT_FALSE(controlControllerPage_->isActive);
  EXPECT_FALSE(isHowToPlayOpen_);
}

TEST_F(ButtonCallbacksTest, EscapeTogglesOnReleaseAndClosesControlPagesFirst) {
  currentSceneIndex = 4;
  EscapeStep(true);
  // The second step has Escape down in both key arrays. The toggle waits for the step in which it
  // is down before and up now.
  EscapeStep(true);
  EXPECT_TRUE(isGameRunning_);  // held: nothing yet
  EscapeStep(false);
  EXPECT_FALSE(isGameRunning_);
  EXPECT_TRUE(pausePage_->isActive);

  Run("How To Play");
  EscapeStep(true);
  EscapeStep(false);
  EXPECT_FALSE(isHowToPlayOpen_);
  EXPECT_FALSE(controlBodyPage_->isActive);
  EXPECT_FALSE(isGameRunning_);  // the first Escape only closed the control pages
  EscapeStep(true);
  EscapeStep(false);
  EXPECT_TRUE(isGameRunning_);
  EXPECT_FALSE(pausePage_->isActive);
}

TEST_F(ButtonCallbacksTest, EscapeOnLevelSelectGoesBackToTheTitle) {
  currentSceneIndex = 2;
  pendingSceneIndex = -1;
  EscapeStep(true);
  EscapeStep(false);
  EXPECT_EQ(pendingSceneIndex, 1);
  EXPECT_EQ(nextState, Restart);
  pendingSceneIndex = -1;
  nextState = currentState;
}

TEST_F(ButtonCallbacksTest, UnpausableScenesNeverPauseAndTheWinScreenStays) {
  // Escape in scene 2 asks for the title scene instead of pausing, so the running flag stays set
  // there as well.
  for (int index : {0, 1, 2, 3, 5, 12}) {
    currentSceneIndex = index;
    isGameRunning_ = true;
    EscapeStep(true);
    EscapeStep(false);
    EXPECT_TRUE(isGameRunning_) << index;
  }
  currentSceneIndex = 12;
  ShowWinScreen();
  EXPECT_FALSE(isGameRunning_);
  EXPECT_TRUE(winScreenPage_->isActive);
  EscapeStep(true);
  EscapeStep(false);
  EXPECT_FALSE(isGameRunning_);
  // In a pausable scene Escape after the win screen resumes the game behind it.
  currentSceneIndex = -1;
  EscapeStep(true);
  EscapeStep(false);
  EXPECT_TRUE(isGameRunning_);
  EXPECT_TRUE(winScreenPage_->isActive);
}

TEST_F(ButtonCallbacksTest, ResumeHidesThePauseAndResetsItsFadingButtons) {
  FadingButton* fading = scene.AddElement<FadingButton>("Resume", 0.0f, 0.0f, pausePage_);
  fading->childId = -1;
  GameObject* sprite = fading->owner;
  sprite->AddComponent<Renderer>();
  fading->OnInit();
  fading->isFading_ = true;
  ASSERT_NE(fading->fadedRenderer_, nullptr);
  // Leaves the button halfway through a fade. Resuming must clear both the flag and the alpha, or
  // the half-lit sprite would be back when the page opens again.
  fading->fadedRenderer_->colour_ = {1, 1, 1, 0.5f};
  pausePage_->SetActive(true, true);
  isGameRunning_ = false;
  Run("Resume Game");
  EXPECT_TRUE(isGameRunning_);
  EXPECT_FALSE(pausePage_->isActive);
  EXPECT_FALSE(fading->isFading_);
  EXPECT_FLOAT_EQ(fading->fadedRenderer_->colour_.w, 0.0f);
}

}  // namespace

namespace {

TEST_F(ButtonCallbacksTest, ClickingTheResumeButtonOnThePausePageUnpauses) {
  Button* resume = scene.AddElement<Button>("Resume", 0.0f, 0.0f, pausePage_);
  // The leading 4 is the table index of Resume Game, which ties the stored button to the action.
  std::istringstream in("4\nNone\nNone\nNone\n0\nNone\nNone\nNone\nNone\nNone\nclass InteractableUI\n");
  ASSERT_TRUE(resume->Deserialize(in));
  scene.Collect();
  currentSceneIndex = 7;
  EscapeStep(true);
  EscapeStep(false);
  ASSERT_FALSE(isGameRunning_);
  ASSERT_TRUE(resume->owner->isActive);
  // A click takes two steps, press and release, both at the button's own position.
  scene.MouseStep(0.0f, 0.0f, true);
  scene.MouseStep(0.0f, 0.0f, false);
  EXPECT_TRUE(isGameRunning_);
  EXPECT_FALSE(pausePage_->isActive);
  scene.MouseStep(0.0f, 0.0f, true);  // hidden with its page: no longer hit
  scene.MouseStep(0.0f, 0.0f, false);
  EXPECT_TRUE(isGameRunning_);
}

}  // namespace
