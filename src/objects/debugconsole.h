#pragma once
#include <string>
#include <vector>

// Data errors met while loading scenes and prefabs go here instead of stopping the program; the
// editor's "Debug Console" window shows the lines in order. Never trimmed while the program runs.
extern std::vector<std::string> debugConsoleLog;

// Appends the message exactly as given (no prefix, no line end).
void LogDebugConsole(const std::string& message);
