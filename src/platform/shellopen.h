#pragma once
#include <string>

namespace Platform {
// Opens a file with the program the desktop associates with it (xdg-open), without waiting.
// The path is one argument of its own: never read by a shell. False when xdg-open cannot start.
bool OpenWithAssociatedProgram(const std::string& windowsPath);
}  // namespace Platform
