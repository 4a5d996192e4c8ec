#pragma once
#include <cstdint>
#include <vector>

#include "platform/gamepad.h"

// The pad record: twenty digital inputs as held, pressed and released flags, refreshed once per
// fixed step, the XInput-shaped state of the last read, and vibration driven by a timer.

// Flag positions, addressed as ControllerInput::Start.
namespace ControllerInput {
enum : int {
  A = 0,
  B,
  X,
  Y,
  RightTrigger,
  RightShoulder,
  LeftTrigger,
  LeftShoulder,
  Start,
  Back,
  LeftThumb,
  LeftStickUp,
  LeftStickDown,
  LeftStickLeft,
  LeftStickRight,
  RightThumb,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};
}  // namespace ControllerInput

// Stick thresholds: up is deliberately stiffer than the other directions.
constexpr int kStickUpThreshold = 20000;
constexpr int kStickDeadZone = 7849;

struct Controller {
  bool vibrationEnabled = false;
  double vibrationTime = 0.0;  // seconds left, counted down by Update
  int32_t held[ControllerInput::Count] = {};
  int32_t pressed[ControllerInput::Count] = {};
  int32_t released[ControllerInput::Count] = {};
  Platform::PadState state;
  uint32_t userIndex = 0;
  bool rightStickWasOut = false;  // beyond the dead zone last step: the mask's aim is in use

  // The per-step refresh of a pad that answered; `state` holds this step's read.
  void Update();
  // The raw value that makes input i down now (button bit, trigger byte, 1 for a stick direction).
  int32_t TestValue(int input) const;
};

extern std::vector<Controller> controllers;

namespace Input {
void UpdateControllers();
bool IsControllerConnected();
// The first pad's flags for one input; false while no pad record exists.
bool IsPadHeld(int input);
bool IsPadPressed(int input);
bool IsPadReleased(int input);
// Shut-down: the pad records go and the device is closed.
void ReleaseControllers();
}  // namespace Input
