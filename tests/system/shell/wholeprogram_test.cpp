// The real program under Xvfb: start-up, the main loop and shut-down, driven by SDL events
// pushed into the queue at scripted frames, with a clock that gives about one step per frame.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "components/fontrenderer.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "support/programrun.h"
#include "support/teststate.h"
#include "system/shell/levelstate.h"
#include "system/shell/mainloop.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "ui/text.h"
#include "ui/uipass.h"

namespace {

// Counts the scene steps: the root's Update runs once per step of the scene.
class StepProbe : public Component {
 public:
  static constexpr const char* TypeName = "class StepProbe";
  static inline int updates = 0;
  Component* Clone() override { return new StepProbe(*this); }
  void Update() override { ++updates; }
};

struct Calls {
  int load = 0, init = 0, free = 0, unload = 0;
};
Calls calls;
void CountedLoad() { ++calls.load; LevelState::Load(); }
void CountedInit() { ++calls.init; LevelState::Init(); }
void CountedFree() { ++calls.free; LevelState::Free(); }
void CountedUnload() { ++calls.unload; LevelState::Unload(); }

using programrun::LastPicturePixel;
using programrun::PushKey;
using programrun::PushQuitEvent;
using programrun::PushWindowEvent;
using programrun::Rgb;
using programrun::SaveShot;
using programrun::script;

void PushMouseButton(int x, int y, bool down) { programrun::PushMouse(x, y, down, !down); }

// One key event per frame: the pump takes one message per frame.
void KeyAt(int at, SDL_Keycode key, bool down) {
  script[at] = [=] { PushKey(key, down); };
}

// One key event per frame, from `at` on: Ctrl and Shift down, the key pressed and released, then
// Shift and Ctrl up (the debug chords).
void ChordAt(int at, SDL_Keycode key) {
  KeyAt(at, SDLK_LCTRL, true);
  KeyAt(at + 1, SDLK_LSHIFT, true);
  KeyAt(at + 2, key, true);
  KeyAt(at + 3, key, false);
  KeyAt(at + 4, SDLK_LSHIFT, false);
  KeyAt(at + 5, SDLK_LCTRL, false);
}

// The first frame switches to the demo scene by path (it is not in the scene list), the second
// gives the window the focus.
void OpenDemoScene() {
  script[1] = [] {
    pendingSceneIndex = -1;
    pendingScenePath = "Resource Files\\Scenes\\Demo.scn";
    nextState = Restart;
  };
  script[2] = [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); };
}

// Pixels of the back buffer inside a rectangle (GL rows count from the bottom) that pass the test.
int CountPixels(int x0, int y0, int width, int height, bool (*counts)(int r, int g, int b)) {
  std::vector<unsigned char> pixels(width * height * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(x0, y0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int count = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (counts(pixels[i], pixels[i + 1], pixels[i + 2])) ++count;
  }
  return count;
}

// Pixels of the demo scene's caption colour, near the top-left corner where it stands.
int CaptionPixels() {
  return CountPixels(40, 960, 360, 100, [](int r, int g, int b) { return r > 200 && g > 190 && b > 120 && b < 220; });
}

// Light grey text pixels (the performance lines) in the top strip of the view, right of centre.
int TextPixelsAtTop() {
  return CountPixels(840, 980, 500, 100,
                     [](int r, int g, int b) { return r > 150 && std::abs(r - g) < 12 && std::abs(g - b) < 12; });
}

class WholeProgram : public testing::Test {
 protected:
  void SetUp() override {
    calls = {};
    programrun::Reset();
    home = MakeTestSubfolder();
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  // The debug keys the tests press and the counting callbacks stay with this test: later programs
  // in the process start without step mode (a scene that never steps draws only its first frame).
  void TearDown() override {
    stepMode = false;
    showPerformance = false;
    if (programStates.size() > Level) programStates[Level] = levelCallbacks_;
  }
  std::string home;
  ProgramState levelCallbacks_ = programStates.size() > Level ? programStates[Level] : ProgramState{};
};

TEST_F(WholeProgram, LevelRunsStepsRestartsAndQuits) {
  Scene* firstScene = nullptr;
  Rgb centre{}, backdrop{};
  int textBefore = -1, textAfter = -1;
  bool performanceShown = false;
  int linesShown = 0;
  int afterFirstRelease = -1, afterWait = -1, afterSecondRelease = -1, beforeStepMode = -1;
  Calls atRestart{};
  bool probeGoneAfterRestart = false;
  bool stepModeKept = false;
  bool noticeBefore = true, noticeShown = false;
  bool cursorMade = false, cursorHitPoint = false;
  size_t cursorChildren = 0;
  std::string captionText;
  int captionPixels = 0;

  OpenDemoScene();
  script[3] = [&] {
    ProgramState& level = programStates[Level];
    level.load = CountedLoad;
    level.init = CountedInit;
    level.free = CountedFree;
    level.unload = CountedUnload;
    firstScene = levelScene;
  };
  script[6] = [&] {
    cursorMade = cursorRoot != nullptr;
    cursorChildren = cursorRoot ? cursorRoot->transform.children.size() : 0;
    cursorHitPoint = cursorCollider_ != nullptr;
    GameObject* caption = GameObject::Find("Caption");
    captionText = caption && caption->GetComponent<Text>() ? caption->GetComponent<Text>()->value_ : "";
    captionPixels = CaptionPixels();
    centre = LastPicturePixel(960, 540);
    backdrop = LastPicturePixel(100, 540);
    textBefore = TextPixelsAtTop();
  };

  // Ctrl+Shift+F9 shows the performance lines.
  ChordAt(10, SDLK_F9);
  script[22] = [] { SaveShot("level"); };
  script[20] = [&] {
    performanceShown = showPerformance;
    textAfter = TextPixelsAtTop();
    for (GameObject* line : performanceLines) linesShown += line && line->isActive ? 1 : 0;
  };

  // Step mode: 9 alone does nothing, 9 released under Ctrl+Shift turns it on and says so on
  // screen; each 0 released runs one step of the scene.
  script[25] = [&] {
    levelScene->root->AddComponent<StepProbe>();
    StepProbe::updates = 0;
  };
  KeyAt(26, SDLK_9, true);
  KeyAt(27, SDLK_9, false);
  script[29] = [&] {
    beforeStepMode = StepProbe::updates;
    noticeBefore = noticeLine && noticeLine->isActive;
  };
  ChordAt(30, SDLK_9);
  script[36] = [&] {
    StepProbe::updates = 0;
    noticeShown = noticeLine && noticeLine->isActive &&
                  noticeLine->GetComponent<FontRenderer>()->text == kStepModeNotice;
  };
  KeyAt(40, SDLK_0, true);
  KeyAt(41, SDLK_0, false);
  script[45] = [&] { afterFirstRelease = StepProbe::updates; };
  script[60] = [&] { afterWait = StepProbe::updates; };
  KeyAt(61, SDLK_0, true);
  KeyAt(62, SDLK_0, false);
  script[66] = [&] { afterSecondRelease = StepProbe::updates; };

  // A restart reloads the pending scene through free and init only.
  script[70] = [&] {
    atRestart = calls;
    pendingSceneIndex = 0;
    nextState = Restart;
  };
  script[75] = [&] {
    probeGoneAfterRestart = levelScene && levelScene->root && !levelScene->root->GetComponent<StepProbe>();
    stepModeKept = stepMode;
  };
  script[80] = [] { PushQuitEvent(); };

  const int exitCode = programrun::Run();

  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(firstScene, nullptr);
  // The demo scene: the gold block over the centre, the backdrop at the left edge.
  EXPECT_NEAR(centre.r, 242, 3);
  EXPECT_NEAR(centre.g, 204, 3);
  EXPECT_NEAR(centre.b, 51, 3);
  EXPECT_NEAR(backdrop.r, 46, 3);
  EXPECT_NEAR(backdrop.b, 77, 3);
  // The level's cursor from its prefabs, and the caption drawn in its text colour.
  EXPECT_TRUE(cursorMade);
  EXPECT_EQ(cursorChildren, 2u);
  EXPECT_TRUE(cursorHitPoint);
  EXPECT_EQ(captionText, "Tamsel");
  EXPECT_GT(captionPixels, 300);
  EXPECT_EQ(textBefore, 0);
  EXPECT_GT(textAfter, 200);
  EXPECT_TRUE(performanceShown);
  EXPECT_EQ(linesShown, 7);  // five section marks, the total and the frame rate
  EXPECT_GT(beforeStepMode, 3);  // the 9 alone did not stop the steps
  EXPECT_FALSE(noticeBefore);
  EXPECT_TRUE(noticeShown);
  EXPECT_EQ(afterFirstRelease, 1);
  EXPECT_EQ(afterWait, 1);
  EXPECT_EQ(afterSecondRelease, 2);
  EXPECT_EQ(atRestart.load, 0);
  EXPECT_EQ(atRestart.free, 0);
  EXPECT_EQ(calls.load, 0);
  EXPECT_EQ(calls.init, 1);
  EXPECT_EQ(calls.free, 2);  // the restart, then the quit
  EXPECT_EQ(calls.unload, 1);
  EXPECT_TRUE(probeGoneAfterRestart);
  EXPECT_TRUE(stepModeKept);
  EXPECT_GE(programrun::frame, 80);
}

// An 11-second frame (a stall, a huge scene) owes about 670 steps: the next frame runs the cap, the
// rest is let go and counted, and the frames after run one step each again.
TEST_F(WholeProgram, StallRunsAtMostTheStepCapAndCountsTheRest) {
  std::vector<int> stepsPerFrame;
  int64_t droppedBefore = 0, droppedAfter = 0;
  OpenDemoScene();
  script[6] = [] {
    levelScene->root->AddComponent<StepProbe>();
    StepProbe::updates = 0;
  };
  script[10] = [&] {
    droppedBefore = droppedSteps;
    programrun::msPerFrame = 11200;
  };
  script[11] = [] { programrun::msPerFrame = 17; };
  int last = 0;
  programrun::everyFrame = [&] {
    if (programrun::frame < 11 || programrun::frame > 16) return;
    stepsPerFrame.push_back(StepProbe::updates - last);
    last = StepProbe::updates;
  };
  script[10] = [&, inner = script[10]] {
    inner();
    last = StepProbe::updates;
  };
  script[17] = [&] { droppedAfter = droppedSteps; };
  script[18] = [] { PushQuitEvent(); };
  EXPECT_EQ(programrun::Run(), 0);
  ASSERT_EQ(stepsPerFrame.size(), 6u);
  for (int steps : stepsPerFrame) EXPECT_LE(steps, kMaxStepsPerFrame);
  EXPECT_EQ(stepsPerFrame[1], kMaxStepsPerFrame);  // the frame after the stall
  EXPECT_LE(stepsPerFrame[5], 1);
  EXPECT_GE(droppedAfter - droppedBefore, 600);
  droppedSteps = droppedBefore;  // later programs in the process start with nothing dropped
}

// The launcher menu, entered by request: its buttons draw on black, a release between the buttons
// does nothing, a release over "Level" goes back to the level.
TEST_F(WholeProgram, LauncherMenuButtonsSwitchState) {
  Rgb levelButton{}, editorButton{}, between{};
  ProgramStateId inMenu = None, afterMiss = None, afterHit = None;
  script[2] = [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); };
  script[4] = [] { nextState = Menu; };
  script[10] = [&] {
    inMenu = currentState;
    // The 1280 x 720 view fills the 1920 x 1080 screen: 1.5 pixels a unit, so world (-100, 250)
    // is pixel (810, 165) from the top-left and (-100, -250) is (810, 915).
    levelButton = LastPicturePixel(810, 1080 - 165);
    editorButton = LastPicturePixel(810, 1080 - 915);
    between = LastPicturePixel(960, 540);
    SaveShot("menu");
  };
  script[12] = [] { PushMouseButton(960, 540, true); };
  script[14] = [] { PushMouseButton(960, 540, false); };
  script[18] = [&] { afterMiss = nextState; };
  script[20] = [] { PushMouseButton(960, 240, true); };  // world (0, 200)
  script[22] = [] { PushMouseButton(960, 240, false); };
  script[26] = [&] { afterHit = currentState; };
  script[30] = [] { PushQuitEvent(); };
  const int exitCode = programrun::Run();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(inMenu, Menu);
  EXPECT_EQ(between.r + between.g + between.b, 0);  // the menu clears to black
  EXPECT_GT(int(levelButton.g), int(levelButton.r) + 40);    // the green Level face
  EXPECT_GT(int(editorButton.b), int(editorButton.r) + 40);  // the blue Editor face
  EXPECT_EQ(afterMiss, Menu);
  EXPECT_EQ(afterHit, Level);
}

}  // namespace
