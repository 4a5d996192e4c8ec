#include "system/debugconsole.h"

std::vector<std::string> debugConsoleLog;
size_t debugConsoleDropped = 0;

void LogDebugConsole(const std::string& message) {
  debugConsoleLog.push_back(message);
  if (debugConsoleLog.size() <= kDebugConsoleMaxLines) return;
  // A tenth at once: the lines move up once per thousand messages, not for each one.
  const size_t drop = debugConsoleLog.size() - kDebugConsoleMaxLines + kDebugConsoleMaxLines / 10;
  debugConsoleLog.erase(debugConsoleLog.begin(), debugConsoleLog.begin() + static_cast<std::ptrdiff_t>(drop));
  debugConsoleDropped += drop;
}
