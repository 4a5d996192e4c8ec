/*
 * Drives the level state by hand: tests set global program state, run single steps with faked
 * keys, focus, pad and sound, and read the same globals back. The fixture gives those globals
 * known values before a test and takes its own objects out of them afterwards. Init and Free are
 * called in pairs by the tests that need them, with currentScene set first and cleared last. The
 * load test stands apart from the fixture because it ends its process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/cacheguard.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/levelobjects/switch.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "system/recording_audio.h"
#include "support/teststate.h"
#include "system/controller.h"
#include "system/errorlog.h"
#include "system/input.h"
#include "system/shell/levelservices.h"
#include "system/shell/levelstate.h"
#include "editor/debugdraw/debughotkeys.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/window.h"

namespace {

// The level's steps without a real window: focus and keys are set through the platform layer.
class LevelStateTest : public testing::Test {
 protected:
  CacheGuard caches_;  // Init loads the cursor prefabs
  // TearDown deletes the page through this pointer, since pausePage_ may no longer point to it
  // after Init.
  GameObject* pauseObject_ = nullptr;
  void SetUp() override {
    Platform::ResetKeyboardState();
    Platform::SetKeyboardFocusOverride(true, true);
    // A handle that is not null but belongs to no real window.
    fakeWindow.hwnd = reinterpret_cast<Platform::WindowHandle>(0x1);
    mainWindow = &fakeWindow;
    ASSERT_TRUE(Input::Load());
    ASSERT_TRUE(Input::Initialize(fakeWindow.GetHWNDPtr()));
    controllers.assign(1, Controller{});
    // The audio object is a member of the fixture, so TearDown must clear this global before the
    // fixture is destroyed.
    fmodSystem = &audio;
    sceneList = {"Resource Files\\Scenes\\A.scn", "Resource Files\\Scenes\\B.scn", "Resource Files\\Scenes\\C.scn",
                 "Resource Files\\Scenes\\D.scn", "Resource Files\\Scenes\\E.scn"};
    levelScene = new Scene("Resource Files\\Scenes\\E.scn", new GameObject("E"));
    pauseObject_ = new GameObject("Pause");
    pausePage_ = pauseObject_;  // Init looks the page up again and may forget this one
    pausePage_->SetActive(false, true);
    isGameRunning_ = true;
    nextState = Level;
    pendingSceneIndex = -1;
    stepMode = false;
  }
  void TearDown() override {
    GameObject::DeleteTree(pauseObject_);
    pauseObject_ = nullptr;
    pausePage_ = nullptr;
    delete levelScene;
    levelScene = nullptr;
    sceneList.clear();
    fmodSystem = nullptr;
    controllers.clear();
    Input::Unload();
    mainWindow = nullptr;
    Platform::ResetKeyboardState();
  }
  void Step() {
    // Input comes first so that the level and the debug keys both act on this step's key state.
    Input::Update();
    Input::UpdateControllers();
    LevelState::FixedUpdate();
    HandleDebugHotKeys();
  }
  void Focus(bool focused) { Platform::SetKeyboardFocusOverride(true, focused); }
  // Holds Ctrl and Shift, presses the key for one step, lets everything go.
  void CtrlShiftPress(uint8_t key) {
    Platform::SetKeyState(Platform::kVkLeftControl, true);
    Platform::SetKeyState(Platform::kVkLeftShift, true);
    // The modifiers get a step of their own, so they are already held when the key goes down.
    Step();
    Platform::SetKeyState(key, true);
    Step();
    Platform::ResetKeyboardState();
    // The helper returns with the focus on, whatever it was before. A test that wants it off must
    // switch it off again.
    Platform::SetKeyboardFocusOverride(true, true);
    Step();
  }

  Window fakeWindow;
  RecordingAudio audio;
};

TEST_F(LevelStateTest, FocusLossPausesPausableScenesAndSounds) {
  GameObject* speaker = new GameObject("Speaker");
  auto* player = speaker->AddComponent<SoundPlayer>();
  player->Reset();  // registers it, as creation by name does
  player->entries_.resize(1);
  player->entries_[0].type = Background;
  audio.files = {"loop"};
  player->entries_[0].channel = audio.PlaySound({0}, false);

  struct Case {
    int scene;
    bool pauses;
  };
  // The list has five scenes, so 5 and 12 lie past its end. The sound must pause in every row,
  // even where the game runs on.
  for (const Case& c : {Case{4, true}, Case{-1, true}, Case{0, false}, Case{5, false}, Case{12, false}}) {
    currentSceneIndex = c.scene;
    isGameRunning_ = true;
    pausePage_->SetActive(false, true);
    Focus(true);
    // One step with the focus on comes first, so that the next step sees it being lost.
    Step();
    Focus(false);
    Step();
    EXPECT_EQ(isGameRunning_, !c.pauses) << "scene " << c.scene;
    EXPECT_EQ(pausePage_->isActive, c.pauses) << "scene " << c.scene;
    EXPECT_TRUE(audio.channels[0].paused) << "scene " << c.scene;
    Focus(true);
    Step();
    EXPECT_FALSE(audio.channels[0].paused);            // the sounds come back
    EXPECT_EQ(isGameRunning_, !c.pauses);               // the game stays paused
  }
  // The speaker is in no scene, so the test deletes it itself, while the audio global is still
  // set.
  GameObject::DeleteTree(speaker);
}

TEST_F(LevelStateTest, SceneKeysRequestRestartsOnlyForValidScenes) {
  struct Case {
    int current;
    uint8_t key;
    size_t scenes;
    int pending;  // -1: no request
  };
  // Minus asks for the scene before the current one, 3 giving 2, and for nothing at 0 or -1. F1
  // asks for index 1, which a list of one scene does not have.
  const Case cases[] = {
      {3, Platform::kVkOemMinus, 5, 2},
      {0, Platform::kVkOemMinus, 5, -1},
      {-1, Platform::kVkOemMinus, 5, -1},
      {2, Platform::VkFunctionKey(1), 5, 1},
      {2, Platform::VkFunctionKey(1), 1, -1},
  };
  for (const Case& c : cases) {
    // This only ever shrinks the list as the rows stand. A row of 5 placed after the row of 1
    // would get empty scene names.
    sceneList.resize(c.scenes);
    currentSceneIndex = c.current;
    pendingSceneIndex = -1;
    nextState = Level;
    CtrlShiftPress(c.key);
    EXPECT_EQ(pendingSceneIndex, c.pending) << "scene " << c.current << " key " << int(c.key);
    EXPECT_EQ(nextState, c.pending >= 0 ? Restart : Level);
  }
}

TEST_F(LevelStateTest, KeysNeedTheFocusAndF2AsksForTheEditor) {
  Focus(false);
  CtrlShiftPress(Platform::VkFunctionKey(2));
  // The helper has just turned the focus back on, so it is taken away again before the next step.
  Focus(false);
  Step();
  EXPECT_EQ(nextState, Level);
  Focus(true);
  Step();
  CtrlShiftPress(Platform::VkFunctionKey(2));
  EXPECT_EQ(nextState, Editor);
}

TEST_F(LevelStateTest, CtrlShiftNineTogglesStepModeAndF9ThePerformanceLines) {
  // 9 alone, pressed by chance, leaves the game running.
  Platform::SetKeyState('9', true);
  Step();
  Platform::SetKeyState('9', false);
  Step();
  EXPECT_FALSE(stepMode);
  // Released under Ctrl+Shift it holds the game in single steps.
  Platform::SetKeyState(Platform::kVkLeftControl, true);
  Platform::SetKeyState(Platform::kVkLeftShift, true);
  Platform::SetKeyState('9', true);
  Step();
  // Holding the key is not enough: the switch happens on the step that sees 9 released with both
  // modifiers still down.
  EXPECT_FALSE(stepMode);
  Platform::SetKeyState('9', false);
  Step();
  EXPECT_TRUE(stepMode);
  Platform::ResetKeyboardState();
  Platform::SetKeyboardFocusOverride(true, true);
  Step();
  // The flag's starting value is not set by the fixture, so the test compares against what it
  // finds and puts that back.
  const bool shown = showPerformance;
  CtrlShiftPress(Platform::VkFunctionKey(9));
  EXPECT_NE(showPerformance, shown);
  showPerformance = shown;
  stepMode = false;
}

TEST_F(LevelStateTest, PauseKeyTogglesOnlyInPausableScenes) {
  for (int scene : {4, 3}) {
    currentSceneIndex = scene;
    isGameRunning_ = true;
    Platform::SetKeyState(Platform::kVkEscape, true);
    Step();
    Platform::SetKeyState(Platform::kVkEscape, false);
    Step();
    EXPECT_EQ(isGameRunning_, scene == 3) << "scene " << scene;
  }
  // The pad's Start works the same way, and a pad that went away does not keep toggling.
  Platform::FakePad pad;
  pad.connected = true;
  pad.state.gamepad.buttons = Platform::kPadStart;
  Platform::UseFakePad(&pad);
  currentSceneIndex = 4;
  isGameRunning_ = true;
  Step();
  EXPECT_FALSE(isGameRunning_);
  // The buttons still read Start after the pad is gone. Three steps is an odd number, so a toggle
  // in each of them would leave the game running and fail the check.
  pad.connected = false;
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_FALSE(isGameRunning_);
  // The pad is a local that was handed over by address, so it is unhooked before it goes out of
  // scope.
  Platform::UseFakePad(nullptr);
}

TEST_F(LevelStateTest, InitRunsWithoutCursorWhenItsPrefabIsMissing) {
  // A file that cannot be read is stored as a prefab without root.
  prefabStorage.push_back(new Prefab(kCursorParentPrefab, nullptr, 0));
  currentScene = levelScene;
  LevelState::Init();
  EXPECT_EQ(cursorRoot, nullptr);
  LevelState::Free();
  currentScene = nullptr;
  // This relies on Init and Free leaving the test's prefab as the last entry in the storage.
  delete prefabStorage.back();
  prefabStorage.pop_back();
}

TEST_F(LevelStateTest, FreeReleasesTheSwitchGroupsAndTheCheckpointStatics) {
  GameObject* lever = new GameObject("Lever");
  // The lever hangs under the scene's root, where Init can find it, and the test does not delete
  // it itself.
  levelScene->root->transform.AddChild(lever);
  lever->AddComponent<ShootSwitch>()->targetNames_ = {"Door"};
  currentScene = levelScene;
  LevelState::Init();
  EXPECT_EQ(Switch::targetGroups.size(), 1u);
  // These addresses point to no object. They only have to differ from null, so Free must clear
  // them without following them.
  Checkpoint::player = reinterpret_cast<Player*>(0x10);
  Checkpoint::mask = reinterpret_cast<Mask*>(0x20);
  LevelState::Free();
  EXPECT_TRUE(Switch::targetGroups.empty());
  EXPECT_EQ(Checkpoint::player, nullptr);
  EXPECT_EQ(Checkpoint::mask, nullptr);
  currentScene = nullptr;
}

TEST_F(LevelStateTest, InitInstantiatesTheCursorWithItsTwoChildren) {
  const char* paths[] = {kCursorParentPrefab, kMenuCursorPrefab, kLevelCursorPrefab};
  const size_t before = prefabStorage.size();
  for (const char* path : paths) {
    GameObject* root = new GameObject("Cursor", "None", kTemplateUID, true, true, 0);
    prefabStorage.push_back(new Prefab(path, root, 1));
  }
  currentScene = levelScene;
  LevelState::Init();
  ASSERT_NE(cursorRoot, nullptr);
  // The menu and level cursors end up under the parent cursor, which makes two children from three
  // prefabs.
  EXPECT_EQ(cursorRoot->transform.children.size(), 2u);
  LevelState::Free();
  EXPECT_EQ(cursorRoot, nullptr);
  currentScene = nullptr;
  // Going back to the earlier size also removes entries that Init may have added after the three
  // pushed here.
  while (prefabStorage.size() > before) {
    delete prefabStorage.back();
    prefabStorage.pop_back();
  }
}

TEST(LevelStateLoad, EmptySceneListIsACriticalError) {
  const std::string folder = MakeTestSubfolder();
  documentsFolder = Platform::WindowsPath(folder);
  sceneList.clear();
  // Load runs in a child process, so its changes to globals are lost and only the file it writes
  // can be read here. The folder is set beforehand so that the child writes its report there. The
  // empty pattern accepts any error output.
  EXPECT_EXIT(LevelState::Load(), testing::ExitedWithCode(kCriticalErrorExitCode), "");
  std::string report;
  ASSERT_TRUE(Platform::ReadFile(documentsFolder + "\\ErrorLog.txt", report));
  // The report must hold both the text of the failed condition and the message for the reader.
  EXPECT_NE(report.find("!sceneList.empty()"), std::string::npos);
  EXPECT_NE(report.find("The scene list is empty"), std::string::npos);
  documentsFolder.clear();
}

}  // namespace
