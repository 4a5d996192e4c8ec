/*
 * Sends problem messages to standard output and the debug console, and remembers pairs of key and
 * message so that a repeated pair is dropped.
 */
#include "graphics/renderlog.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "system/debugconsole.h"

namespace {
std::set<std::pair<const void*, std::string>> reportedProblems;
}

void ReportRenderProblem(const std::string& message) {
  std::printf("%s\n", message.c_str());
  std::fflush(stdout);
  LogDebugConsole(message);
}

void ReportRenderProblemOnce(const void* key, const std::string& message) {
  if (!reportedProblems.insert({key, message}).second) return;
  ReportRenderProblem(message);
}
