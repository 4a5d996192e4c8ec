#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "system/shell/mainloop.h"
#include "system/programstate.h"

namespace {

// ---- Step arithmetic -------------------------------------------------------------------------

struct StepCase {
  const char* name;
  float frameSeconds;
  int32_t expectedSteps;
  float expectedRemainder;
};

TEST(StepArithmetic, OneFrameFromAnEmptyAccumulator) {
  const float step = 1.0f / 60.0f;
  const StepCase cases[] = {
      {"40 ms pays two steps", 0.040f, 2, 0.040f - 2 * step},
      {"16 ms pays none", 0.016f, 0, 0.016f},
      // Single precision: after two subtractions a hair less than one step remains.
      {"50 ms pays two, not three", 0.050f, 2, 0.050f - 2 * step},
      {"exactly one step is not due", step, 0, step},
  };
  for (const StepCase& c : cases) {
    fixedDeltaTime = step;
    timeAccumulator = 0.0f;
    AccumulateFrameTime(c.frameSeconds);
    EXPECT_EQ(stepCount, c.expectedSteps) << c.name;
    EXPECT_NEAR(timeAccumulator, c.expectedRemainder, 1e-6f) << c.name;
  }
}

TEST(StepArithmetic, RemainderStaysForLaterFrames) {
  fixedDeltaTime = 1.0f / 60.0f;
  timeAccumulator = 0.0f;
  AccumulateFrameTime(0.016f);
  EXPECT_EQ(stepCount, 0);
  AccumulateFrameTime(0.016f);  // 32 ms now waiting
  EXPECT_EQ(stepCount, 1);
  EXPECT_GT(timeAccumulator, 0.0f);
  EXPECT_LE(timeAccumulator, fixedDeltaTime);
}

// A stall owes more steps than a frame may run: the frame runs the cap, the rest is let go and
// counted, and the frames after it run at the pace of their own time again (no spiral).
TEST(StepArithmetic, LongStallRunsAtMostTheCapAndCountsTheRest) {
  const int64_t droppedAtStart = droppedSteps;  // the count is the program's: given back below
  fixedDeltaTime = 1.0f / 60.0f;
  for (const float stall : {0.5f, 2.0f, 11.2f, 1000.0f}) {
    timeAccumulator = 0.0f;
    const int64_t droppedBefore = droppedSteps;
    AccumulateFrameTime(stall);
    EXPECT_EQ(stepCount, kMaxStepsPerFrame) << stall;
    EXPECT_GT(timeAccumulator, 0.0f) << stall;
    EXPECT_LE(timeAccumulator, fixedDeltaTime) << stall;
    const double owed = stall * 60.0;
    EXPECT_NEAR(static_cast<double>(droppedSteps - droppedBefore), owed - kMaxStepsPerFrame, owed * 1e-5 + 1.5) << stall;
    AccumulateFrameTime(0.016f);
    EXPECT_LE(stepCount, 1) << stall;
  }
  // Up to the cap every step owed is run.
  timeAccumulator = 0.0f;
  const int64_t droppedBefore = droppedSteps;
  AccumulateFrameTime(0.1f);
  EXPECT_EQ(stepCount, 6);
  EXPECT_EQ(droppedSteps, droppedBefore);
  droppedSteps = droppedAtStart;
}

TEST(StepArithmetic, FrameRateThatCannotStepFallsBackTo60) {
  const float fallback = 1.0f / 60.0f;
  EXPECT_FLOAT_EQ(FixedDeltaTimeFor(0.0f), fallback);
  EXPECT_FLOAT_EQ(FixedDeltaTimeFor(-30.0f), fallback);
  EXPECT_FLOAT_EQ(FixedDeltaTimeFor(std::numeric_limits<float>::quiet_NaN()), fallback);
  EXPECT_FLOAT_EQ(FixedDeltaTimeFor(std::numeric_limits<float>::infinity()), fallback);
  EXPECT_FLOAT_EQ(FixedDeltaTimeFor(30.0f), 1.0f / 30.0f);
}

TEST(StepArithmetic, StepTooSmallForTheAccumulatorStillEnds) {
  const int64_t droppedAtStart = droppedSteps;
  fixedDeltaTime = 1e-12f;
  timeAccumulator = 0.0f;
  AccumulateFrameTime(1.0f);
  EXPECT_GE(stepCount, 1);
  droppedSteps = droppedAtStart;
}

// ---- The loop, driven by a scripted platform -------------------------------------------------

struct Frame {
  uint32_t milliseconds = 0;          // time the frame takes
  ProgramStateId request = None;      // written to nextState by the state's update (None: none)
  bool closeWindow = false;           // the main window is gone after this frame
  bool messageSetsSkip = false;       // the frame's message makes the next one be dropped
  bool queueEmpty = false;            // the pump reports no message
  uint32_t message = Platform::WM_PAINT;  // what the pump gives
};

std::vector<Frame> script;
size_t frameIndex = 0;
uint32_t now = 1000;
bool windowGone = false;
std::vector<std::string> calls;
std::vector<int32_t> stepsSeenByUpdate;

const Frame& CurrentFrame() {
  static const Frame idle;
  return frameIndex < script.size() ? script[frameIndex] : idle;
}

std::vector<uint32_t> peeked, dispatched;

bool FakePeek(Platform::Message& message) {
  message = {};
  message.message = CurrentFrame().message;
  peeked.push_back(message.message);
  return !CurrentFrame().queueEmpty;
}

void FakeDispatch(const Platform::Message& message) {
  dispatched.push_back(message.message);
  const Frame& frame = CurrentFrame();
  now += frame.milliseconds;
  if (frame.messageSetsSkip) skipNextMessage = true;
}

// Frames end at the state's draw; the window test comes after it.
void EndFrame() {
  if (CurrentFrame().closeWindow) windowGone = true;
  if (CurrentFrame().request != None) nextState = CurrentFrame().request;
  ++frameIndex;
  // A runaway loop would otherwise never stop.
  if (frameIndex > 1000) windowGone = true;
}

bool FakeWindowExists() { return !windowGone; }
uint32_t FakeTicks() { return now; }

void Log(const char* call) { calls.emplace_back(call); }

ProgramState RecordingState(bool level) {
  if (level) {
    return {+[] { Log("level.load"); }, +[] { Log("level.init"); },
            +[] {
              Log("level.update");
              stepsSeenByUpdate.push_back(stepCount);
            },
            +[] {
              Log("level.draw");
              EndFrame();
            },
            +[] { Log("level.free"); }, +[] { Log("level.unload"); }};
  }
  return {+[] { Log("editor.load"); }, +[] { Log("editor.init"); },
          +[] {
            Log("editor.update");
            stepsSeenByUpdate.push_back(stepCount);
          },
          +[] {
            Log("editor.draw");
            EndFrame();
          },
          +[] { Log("editor.free"); }, +[] { Log("editor.unload"); }};
}

class MainLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    script.clear();
    frameIndex = 0;
    now = 1000;
    windowGone = false;
    calls.clear();
    peeked.clear();
    dispatched.clear();
    stepsSeenByUpdate.clear();
    programStates.clear();
    PrepareStartupStateTable();
    FillProgramStates(NoOpState(), RecordingState(true), RecordingState(false));
    fixedDeltaTime = 1.0f / 60.0f;
    timeAccumulator = 0.0f;
    stepCount = 0;
    skipNextMessage = false;
    previousState = None;
    currentState = Level;
    nextState = Level;
  }

  void Run() {
    MainLoopPlatform platform;
    platform.peekMessage = FakePeek;
    platform.dispatchMessage = FakeDispatch;
    platform.mainWindowExists = FakeWindowExists;
    platform.ticks = FakeTicks;
    RunMainLoop(platform);
  }

  std::vector<std::string> Lifecycle() const {
    std::vector<std::string> lifecycle;
    for (const std::string& call : calls) {
      if (call.find(".update") == std::string::npos && call.find(".draw") == std::string::npos) {
        lifecycle.push_back(call);
      }
    }
    return lifecycle;
  }
};

TEST_F(MainLoop, RestartCallsFreeThenInitOnly) {
  script = {{16, Restart}, {16, None, true}};
  Run();
  const std::vector<std::string> expected = {"level.load", "level.init",  "level.free",
                                             "level.init", "level.free", "level.unload"};
  EXPECT_EQ(Lifecycle(), expected);
  EXPECT_EQ(currentState, Quit);
  EXPECT_EQ(previousState, Level);
}

TEST_F(MainLoop, ClosingTheWindowFreesAndUnloadsOnce) {
  script = {{10}, {10}, {10, None, true}};
  Run();
  const std::vector<std::string> expected = {"level.load", "level.init", "level.free",
                                             "level.unload"};
  EXPECT_EQ(Lifecycle(), expected);
  // The closing frame still completes its update and draw.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "level.draw"), 3);
}

TEST_F(MainLoop, SwitchUnloadsAndLoadsAndKeepsTheAccumulator) {
  // 40 ms in the level are paid out in the editor's first frame.
  script = {{40, Editor}, {0, None, true}};
  Run();
  const std::vector<std::string> expected = {"level.load",  "level.init",  "level.free",
                                             "level.unload", "editor.load", "editor.init",
                                             "editor.free",  "editor.unload"};
  EXPECT_EQ(Lifecycle(), expected);
  const std::vector<int32_t> steps = {0, 2};
  EXPECT_EQ(stepsSeenByUpdate, steps);
}

TEST_F(MainLoop, FirstFramePerformsNoStepsAndEachFramePaysThePrevious) {
  script = {{40}, {16}, {50}, {0, None, true}};
  Run();
  // 40 ms -> 2 steps (6.67 ms left); +16 ms = 22.67 ms -> 1 step; +50 ms -> 3 steps.
  const std::vector<int32_t> steps = {0, 2, 1, 3};
  EXPECT_EQ(stepsSeenByUpdate, steps);
}

TEST_F(MainLoop, EmptyQueueDoesNotEndTheState) {
  script = {{10, None, false, false, true}, {10, None, false, false, true},
            {10, None, true, false, true}};
  Run();
  const std::vector<std::string> expected = {"level.load", "level.init", "level.free",
                                             "level.unload"};
  EXPECT_EQ(Lifecycle(), expected);
  EXPECT_EQ(frameIndex, 3u);
}

TEST_F(MainLoop, SkippedMessageRunsNoFrame) {
  // The first frame's message asks to drop the next one: that one runs no callbacks, no timing.
  script = {{10, None, false, true}, {10, None, true}};
  Run();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "level.update"), 2);
  EXPECT_FALSE(skipNextMessage);
}

// The pointer's throttle drops only an empty frame: a wheel turn right behind a move is kept.
TEST_F(MainLoop, SkipNeverDropsAMessageThatCarriesInput) {
  script = {{10, None, false, true}, {10, None, true, false, false, Platform::WM_MOUSEWHEEL}};
  Run();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "level.update"), 2);
  // Every wheel message taken was handled.
  EXPECT_EQ(peeked, std::vector<uint32_t>({Platform::WM_PAINT, Platform::WM_MOUSEWHEEL}));
  EXPECT_EQ(dispatched, peeked);
  EXPECT_FALSE(skipNextMessage);
}

}  // namespace
