// The real program under Xvfb: start-up, the main loop and shut-down, driven by SDL events
// pushed into the queue at scripted frames, with a clock that gives about one step per frame.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/levelstate.h"
#include "system/mainloop.h"
#include "system/performancevisualizer.h"
#include "system/program.h"
#include "system/programstate.h"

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

uint32_t fakeTicks = 1000;
int frame = 0;
std::map<int, std::function<void()>> script;
MainLoopPlatform real;

uint32_t MainWindowId() {
  for (uint32_t id = 1; id < 64; ++id) {
    if (SDL_GetWindowFromID(id)) return id;
  }
  return 0;
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = MainWindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void PushWindowEvent(uint8_t kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = MainWindowId();
  event.window.event = kind;
  SDL_PushEvent(&event);
}

// One key event per frame: the pump takes one message per frame.
void KeyAt(int at, SDL_Keycode key, bool down) {
  script[at] = [=] { PushKey(key, down); };
}

struct Rgb {
  int r, g, b;
};
// The picture of the last frame. Xvfb keeps no readable front buffer; Mesa's software swap copies
// the back buffer out and leaves it as it was, so it still holds the last picture.
Rgb LastPicturePixel(int x, int y) {
  unsigned char pixel[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return {pixel[0], pixel[1], pixel[2]};
}

bool ScriptedPeek(Platform::Message& message) {
  ++frame;
  auto step = script.find(frame);
  if (step != script.end()) step->second();
  return real.peekMessage(message);
}

void ScriptedDispatch(const Platform::Message& message) {
  fakeTicks += 17;  // the frame "takes" 17 ms: one fixed step at 60 per second, now and then two
  real.dispatchMessage(message);
}

uint32_t FakeTicks() { return fakeTicks; }

class WholeProgram : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tamsel-home-XXXXXX";
    home = mkdtemp(pattern);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  std::string home;
};

TEST_F(WholeProgram, LevelRunsStepsRestartsAndQuits) {
  Scene* firstScene = nullptr;
  Rgb centre{};
  bool performanceShown = false;
  int linesShown = 0;
  int afterFirstRelease = -1, afterWait = -1, afterSecondRelease = -1, beforeStepMode = -1;
  Calls atRestart{};
  bool probeGoneAfterRestart = false;
  bool stepModeKept = false;

  script[1] = [&] {
    ProgramState& level = programStates[Level];
    level.load = CountedLoad;
    level.init = CountedInit;
    level.free = CountedFree;
    level.unload = CountedUnload;
    firstScene = levelScene;
  };
  script[2] = [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); };
  script[6] = [&] { centre = LastPicturePixel(960, 540); };

  // Ctrl+Shift+F9 shows the performance lines.
  KeyAt(10, SDLK_LCTRL, true);
  KeyAt(11, SDLK_LSHIFT, true);
  KeyAt(12, SDLK_F9, true);
  KeyAt(13, SDLK_F9, false);
  KeyAt(14, SDLK_LSHIFT, false);
  KeyAt(15, SDLK_LCTRL, false);
  script[20] = [&] {
    performanceShown = showPerformance;
    for (GameObject* line : performanceLines) linesShown += line && line->isActive ? 1 : 0;
  };

  // Step mode: 9 released turns it on, each 0 released runs one step of the scene.
  script[25] = [&] {
    levelScene->root->AddComponent<StepProbe>();
    StepProbe::updates = 0;
  };
  script[28] = [&] { beforeStepMode = StepProbe::updates; };
  KeyAt(30, SDLK_9, true);
  KeyAt(31, SDLK_9, false);
  script[34] = [&] { StepProbe::updates = 0; };
  KeyAt(40, SDLK_0, true);
  KeyAt(41, SDLK_0, false);
  script[45] = [&] { afterFirstRelease = StepProbe::updates; };
  script[60] = [&] { afterWait = StepProbe::updates; };
  script[61] = [] { PushKey(SDLK_0, true); };
  script[62] = [] { PushKey(SDLK_0, false); };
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
  script[80] = [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };

  real = GameLoopPlatform();
  MainLoopPlatform scripted = real;
  scripted.peekMessage = ScriptedPeek;
  scripted.dispatchMessage = ScriptedDispatch;
  scripted.ticks = FakeTicks;
  const int exitCode = RunProgram(scripted);

  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(firstScene, nullptr);
  // The level clears to grey from its second frame on; the scene draws over it.
  EXPECT_NEAR(centre.r, 127, 2);
  EXPECT_TRUE(performanceShown);
  EXPECT_EQ(linesShown, 7);  // five section marks, the total and the frame rate
  EXPECT_GT(beforeStepMode, 0);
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
  EXPECT_GE(frame, 80);
}

}  // namespace
