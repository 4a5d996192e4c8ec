#pragma once
#include <cstdint>

#include "platform/messages.h"

// What the loop needs of the platform; tests drive the loop with their own.
struct MainLoopPlatform {
  bool (*peekMessage)(Platform::Message& message) = nullptr;
  void (*dispatchMessage)(const Platform::Message& message) = nullptr;
  // More queued input for the frame begun by peekMessage, and the end of the frame's input; tests
  // that count one message a frame leave them null.
  bool (*peekFrameInput)(Platform::Message& message) = nullptr;
  void (*endFrameInput)() = nullptr;
  bool (*mainWindowExists)() = nullptr;
  uint32_t (*ticks)() = nullptr;
  // After each drawn frame: the real program holds the frame rate there; tests leave it null.
  void (*frameDone)() = nullptr;
};

// Message pump, dispatch, main-window test and clock of the real program.
MainLoopPlatform GameLoopPlatform();

// Seconds of one fixed step for a frame rate; a rate that is not a positive finite number would
// stop all steps or never end the step count, so it counts as the default 60.
float FixedDeltaTimeFor(float projectedFPS);

// The most fixed steps one frame performs: a frame owing more lets the rest go (counted in
// droppedSteps) and the game runs slower instead of falling further behind each frame.
constexpr int32_t kMaxStepsPerFrame = 10;

// Adds a frame's time to timeAccumulator and takes whole fixed steps out of it (both tests strict,
// single precision), at most kMaxStepsPerFrame. Sets stepCount; true when at least one step was
// taken.
bool AccumulateFrameTime(float seconds);

// Runs the program-state table from currentState until Quit: loads and inits a state, runs its
// frames until nextState differs, then frees it and unloads it (not for Restart). An empty message
// queue never ends a state: such a frame runs as a paint frame.
void RunMainLoop(const MainLoopPlatform& platform);
