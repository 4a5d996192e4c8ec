#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Data errors met while loading scenes and prefabs go here instead of stopping the program; the
// editor's "Debug Console" window shows the lines in order. Only the newest lines are kept: a
// scene full of faults reloaded again and again must not fill the memory.
extern std::vector<std::string> debugConsoleLog;
// How many of the oldest lines were dropped since the start.
extern size_t debugConsoleDropped;
constexpr size_t kDebugConsoleMaxLines = 10000;

// Appends the message exactly as given (no prefix, no line end).
void LogDebugConsole(const std::string& message);
