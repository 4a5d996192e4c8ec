#pragma once
#include <string>

#include "system/inputdevice.h"

// A text written for both devices: each "{keys|pad}" group names the keyboard and mouse on its
// left and the pad on its right, and the text shows the side of the device given. Text outside
// the groups, and a brace with no closing one, stays as written.
std::string WordsForDevice(const std::string& text, InputDevice device);
