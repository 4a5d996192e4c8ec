#pragma once

// Which device the player used last, so hints can name its buttons. Presses, pointer moves and
// the wheel count for the keyboard and mouse; a pad's presses and its right stick leaving the
// dead zone count for the pad. A resting pad or a still mouse changes nothing.
enum class InputDevice { KeyboardAndMouse = 0, Pad = 1 };

InputDevice LastInputDevice();
void NoteInputDevice(InputDevice device);
