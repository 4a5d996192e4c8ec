/*
 * Turns two successive key arrays and the first pad's flags into press, release and hold answers.
 * The keyboard half compares ShiftDown on the previous and current arrays; the pad half reads a
 * ready-made flag through PadFlag.
 */
#include "ui/advanceinput.h"

#include "platform/keyboard.h"
#include "system/controller.h"
#include "system/input.h"

namespace {

// Shift under Ctrl belongs to a debug chord (Ctrl+Shift+F9 and the like).
bool ShiftDown(const uint8_t* keys) {
  // Ctrl is read from the current keys for both arrays, so pressing or letting go of Ctrl while
  // Shift stays down makes no false release or press.
  return Input::IsDown(keys, Platform::kVkShift) && !Input::IsDown(currentKeys, Platform::kVkControl);
}

bool PadFlag(const int32_t (Controller::*flags)[ControllerInput::Count]) {
  return !controllers.empty() && (controllers[0].*flags)[ControllerInput::LeftTrigger] != 0;
}

}  // namespace

bool AdvancePressed() {
  return (inputHasFocus && !ShiftDown(previousKeys) && ShiftDown(currentKeys)) || PadFlag(&Controller::pressed);
}

bool AdvanceReleased() {
  return (inputHasFocus && ShiftDown(previousKeys) && !ShiftDown(currentKeys)) || PadFlag(&Controller::released);
}

bool AdvanceHeld() {
  return (inputHasFocus && ShiftDown(previousKeys) && ShiftDown(currentKeys)) || PadFlag(&Controller::held);
}

bool PageAdvancePressed() {
  const bool keys = inputHasFocus && (Input::IsKeyPressed(Platform::kVkSpace) || Input::IsKeyPressed(Platform::kVkReturn) ||
                                      Input::IsKeyPressed(Platform::kVkLeftButton));
  const bool pad = !controllers.empty() && controllers[0].pressed[ControllerInput::A] != 0;
  return keys || pad;
}
