/*
 * Looks for a nonzero tracer id in the kernel's status text for this process and raises a trap
 * only then; an installed handler takes the trap's place without that check.
 */
#include "platform/debugger.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Platform {
namespace {
DebugBreakHandler debugBreakHandler = nullptr;
}  // namespace

bool IsDebuggerAttached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = "TracerPid:";
  while (std::getline(status, line)) {
    // 0 here means that nobody traces the process.
    if (line.compare(0, key.size(), key) == 0) return std::atoi(line.c_str() + key.size()) != 0;
  }
  return false;
}

void SetDebugBreakHandler(DebugBreakHandler handler) { debugBreakHandler = handler; }

void DebugBreak() {
  if (debugBreakHandler) {
    debugBreakHandler();
    return;
  }
  if (IsDebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace Platform
