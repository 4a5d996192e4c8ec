/*
 * Collects messages in one global list, in order of arrival.
 */
#include "objects/debugconsole.h"

std::vector<std::string> debugConsoleLog;

void LogDebugConsole(const std::string& message) {
  debugConsoleLog.push_back(message);
}
