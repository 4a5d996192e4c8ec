/*
 * Turns raw gamepad reads into held, pressed and released flags for other code to query.
 * UpdateControllers reads each pad into its state, Update compares the new values with the flags
 * of the step before, and the IsPad functions answer from the first record alone. A second update
 * within the same step would find nothing changed and so wipe the edges.
 */
#include "system/controller.h"

#include <cstdlib>

#include "system/inputdevice.h"
#include "system/programstate.h"

std::vector<Controller> controllers;

// Down means any value other than zero: a button gives its mask bit and a trigger its byte, so the
// lightest pull counts. A vertical stick value of 10000 is not yet up, which needs more than
// 20000, while -10000 is down, being past -7849.
int32_t Controller::TestValue(int input) const {
  const Platform::PadButtons& pad = state.gamepad;
  const auto bit = [&](uint16_t mask) { return static_cast<int32_t>(pad.buttons & mask); };
  using namespace ControllerInput;
  switch (input) {
    case A: return bit(Platform::kPadA);
    case B: return bit(Platform::kPadB);
    case X: return bit(Platform::kPadX);
    case Y: return bit(Platform::kPadY);
    case RightTrigger: return pad.rightTrigger;
    case RightShoulder: return bit(Platform::kPadRightShoulder);
    case LeftTrigger: return pad.leftTrigger;
    case LeftShoulder: return bit(Platform::kPadLeftShoulder);
    case Start: return bit(Platform::kPadStart);
    case Back: return bit(Platform::kPadBack);
    case LeftThumb: return bit(Platform::kPadLeftThumb);
    case LeftStickUp: return pad.thumbLY > kStickUpThreshold ? 1 : 0;
    case LeftStickDown: return pad.thumbLY < -kStickDeadZone ? 1 : 0;
    case LeftStickLeft: return pad.thumbLX < -kStickDeadZone ? 1 : 0;
    case LeftStickRight: return pad.thumbLX > kStickDeadZone ? 1 : 0;
    case RightThumb: return bit(Platform::kPadRightThumb);
    case DPadUp: return bit(Platform::kPadDPadUp);
    case DPadDown: return bit(Platform::kPadDPadDown);
    case DPadLeft: return bit(Platform::kPadDPadLeft);
    case DPadRight: return bit(Platform::kPadDPadRight);
    default: return 0;
  }
}

void Controller::Update() {
  // The timer is tested before it is reduced, so a remainder shorter than one step still vibrates
  // for a whole step.
  if (vibrationEnabled && vibrationTime > 0.0) {
    Platform::SetPadVibration(userIndex, 65535, 65535);
    vibrationTime -= fixedDeltaTime;
  } else {
    Platform::SetPadVibration(userIndex, 0, 0);
  }
  for (int i = 0; i < ControllerInput::Count; ++i) {
    const int32_t now = TestValue(i);
    // held still has the previous step's value here, so it must be overwritten last. A trigger
    // going from 0 to 255 sets pressed, 255 to 200 sets neither flag, and 200 to 0 sets released.
    pressed[i] = held[i] == 0 && now != 0 ? 1 : 0;
    released[i] = held[i] != 0 && now == 0 ? 1 : 0;
    held[i] = now;
  }
  const bool rightStickOut = std::abs(int(state.gamepad.thumbRX)) > kStickDeadZone ||
                             std::abs(int(state.gamepad.thumbRY)) > kStickDeadZone;
  // Only the step in which the stick leaves the dead zone counts, so holding it out does not
  // report the pad again.
  bool anyPressed = rightStickOut && !rightStickWasOut;
  for (int i = 0; i < ControllerInput::Count; ++i) anyPressed = anyPressed || pressed[i] != 0;
  rightStickWasOut = rightStickOut;
  if (anyPressed) NoteInputDevice(InputDevice::Pad);
}

namespace Input {

void UpdateControllers() {
  for (Controller& pad : controllers) {
    pad.state = {};
    if (Platform::ReadPad(pad.userIndex, pad.state)) {
      pad.Update();
      continue;
    }
    // A pad that is gone must not keep reporting the edges of its last step, or every reader
    // (the pause toggle among them) would see them again each step.
    for (int i = 0; i < ControllerInput::Count; ++i) {
      pad.held[i] = 0;
      pad.pressed[i] = 0;
      pad.released[i] = 0;
    }
  }
}

bool IsControllerConnected() {
  bool connected = false;
  // There is no early exit: every pad is read into its state, while the flags stay as they were.
  for (Controller& pad : controllers) {
    if (Platform::ReadPad(pad.userIndex, pad.state)) connected = true;
  }
  return connected;
}

bool IsPadHeld(int input) { return !controllers.empty() && controllers[0].held[input] != 0; }
bool IsPadPressed(int input) { return !controllers.empty() && controllers[0].pressed[input] != 0; }
bool IsPadReleased(int input) { return !controllers.empty() && controllers[0].released[input] != 0; }

void ReleaseControllers() {
  controllers.clear();
  controllers.shrink_to_fit();
  Platform::ClosePads();
}

}  // namespace Input
