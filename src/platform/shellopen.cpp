#include "platform/shellopen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/files.h"

extern char** environ;

namespace Platform {
namespace {
// Openers started earlier; reaped once they have ended so that none stays a zombie for long.
std::vector<pid_t> openers;

// An opener that ended badly (no program for the file type, say) is named on stderr.
bool Ended(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) return false;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "xdg-open ended with status %d: the file was not opened\n", WEXITSTATUS(status));
  }
  return true;
}

void ReapEndedOpeners() {
  openers.erase(std::remove_if(openers.begin(), openers.end(), Ended), openers.end());
}
}  // namespace

bool OpenWithAssociatedProgram(const std::string& windowsPath) {
  ReapEndedOpeners();
  std::string program = "xdg-open";
  std::string path = NativePath(windowsPath);
  std::vector<char*> argv = {program.data(), path.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  openers.push_back(child);
  return true;
}

}  // namespace Platform
