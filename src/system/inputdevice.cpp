/*
 * Remembers the last input device noted, starting with keyboard and mouse.
 */
#include "system/inputdevice.h"

namespace {
InputDevice lastDevice = InputDevice::KeyboardAndMouse;
}  // namespace

InputDevice LastInputDevice() { return lastDevice; }

void NoteInputDevice(InputDevice device) { lastDevice = device; }
