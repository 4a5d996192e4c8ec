#include "system/shell/mainloop.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/framepacing.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "system/timemarks.h"
#include "system/window.h"

namespace {

bool PeekGameMessage(Platform::Message& message) { return Platform::PeekMessage(message); }
void DispatchGameMessage(const Platform::Message& message) { Platform::DispatchMessage(message); }
void HoldFrameRate() {
  static int cap = 0;
  if (cap == 0 && mainWindow) cap = Platform::FrameRateCap(mainWindow->hwnd);
  Platform::WaitForFrameEnd(cap > 0 ? cap : 60);
}
bool MainWindowExists() {
  return !windows.empty() && windows.front() && Platform::IsWindow(windows.front()->hwnd);
}

void Call(StateCallback callback) {
  if (callback) callback();
}

const ProgramState& StateRecord(ProgramStateId id) {
  static const ProgramState empty;
  if (id < 0 || static_cast<size_t>(id) >= programStates.size()) return empty;
  return programStates[id];
}

void RunFrame(const MainLoopPlatform& platform) {
  Platform::Message message;
  if (!platform.peekMessage(message)) {
    message = {};
    message.message = Platform::WM_PAINT;
  }
  if (skipNextMessage) {
    skipNextMessage = false;
    // The pointer's throttle drops a frame with nothing in it, never a wheel turn, a click or a
    // close that came behind the move.
    if (message.message == Platform::WM_PAINT) return;
  }
  frameStartTicks = static_cast<int32_t>(platform.ticks());
  platform.dispatchMessage(message);
  // Every key, click and wheel turn queued behind it acts in this frame too (each key or button
  // changes once a frame): a press never waits a frame per message ahead of it.
  if (platform.peekFrameInput) {
    while (platform.peekFrameInput(message)) platform.dispatchMessage(message);
  }
  const ProgramState& state = StateRecord(currentState);
  Call(state.update);
  Call(state.draw);
  if (platform.frameDone) platform.frameDone();
  if (platform.endFrameInput) platform.endFrameInput();
  if (!platform.mainWindowExists()) nextState = Quit;
  frameTime = static_cast<float>((static_cast<int32_t>(platform.ticks()) - frameStartTicks) * 0.001);
  if (AccumulateFrameTime(frameTime)) {
    PerformanceVisualizer::Update();
    timeMarks.clear();
  }
}

// Past the cap the frame lets the rest of the owed time go (a long stall, or steps slower than
// the time they stand for, would otherwise owe more steps every frame); what stays is the part
// of one step the uncapped count would have left.
void DropOverdueSteps() {
  const double step = fixedDeltaTime;
  double left = std::fmod(static_cast<double>(timeAccumulator), step);
  if (!(left > 0.0)) left = step;
  const double dropped = std::isfinite(timeAccumulator) ? std::round((timeAccumulator - left) / step) : 0.0;
  droppedSteps += static_cast<int64_t>(std::min(dropped, 1e15));
  timeAccumulator = static_cast<float>(left);
}

}  // namespace

MainLoopPlatform GameLoopPlatform() {
  MainLoopPlatform platform;
  platform.peekMessage = PeekGameMessage;
  platform.dispatchMessage = DispatchGameMessage;
  platform.peekFrameInput = Platform::PeekFrameInput;
  platform.endFrameInput = Platform::EndFrameInput;
  platform.mainWindowExists = MainWindowExists;
  platform.ticks = Platform::Ticks;
  platform.frameDone = HoldFrameRate;
  return platform;
}

float FixedDeltaTimeFor(float projectedFPS) {
  if (!std::isfinite(projectedFPS) || projectedFPS <= 0.0f) projectedFPS = 60.0f;
  return 1 / projectedFPS;
}

bool AccumulateFrameTime(float seconds) {
  timeAccumulator += seconds;
  stepCount = 0;
  if (!(timeAccumulator > fixedDeltaTime)) return false;
  int32_t steps = 0;
  do {
    const float before = timeAccumulator;
    timeAccumulator -= fixedDeltaTime;
    ++steps;
    // A step too small to change the accumulator would never end the count.
    if (timeAccumulator == before) break;
  } while (timeAccumulator > fixedDeltaTime && steps < kMaxStepsPerFrame);
  if (timeAccumulator > fixedDeltaTime) DropOverdueSteps();
  stepCount = steps;
  return true;
}

void RunMainLoop(const MainLoopPlatform& platform) {
  while (currentState != Quit) {
    if (currentState == Restart) {
      currentState = previousState;
      nextState = previousState;
    } else {
      Call(StateRecord(currentState).load);
    }
    Call(StateRecord(currentState).init);
    while (currentState == nextState) RunFrame(platform);
    Call(StateRecord(currentState).free);
    if (nextState != Restart) Call(StateRecord(currentState).unload);
    previousState = currentState;
    currentState = nextState;
  }
}
