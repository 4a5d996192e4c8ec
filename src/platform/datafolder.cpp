/*
 * Looks for the folder that holds the game's resources by testing candidates in order and stopping
 * at the first match. The folders tested are kept in the result, the match included, so a failed
 * search can be reported.
 */
#include "platform/datafolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Platform {
namespace {

bool HoldsResources(const std::string& folder) {
  std::error_code error;
  // With an error code, a missing or unreadable path gives false instead of throwing.
  return std::filesystem::is_directory(std::filesystem::path(folder) / "Resource Files", error);
}

std::string Normal(const std::string& folder) {
  return std::filesystem::path(folder).lexically_normal().string();
}

}  // namespace

DataFolderSearch FindDataFolder(const std::string& environmentOverride,
                                const std::string& executableFolder,
                                const std::string& installedFolder) {
  DataFolderSearch search;
  std::vector<std::string> candidates;
  // An override names the one place: a wrong one is reported, not quietly passed over.
  if (!environmentOverride.empty()) {
    candidates.push_back(environmentOverride);
  } else {
    if (!executableFolder.empty()) {
      candidates.push_back(executableFolder);
      // Worked out on the text alone: "/usr/bin" gives "/usr/share/tamsel".
      candidates.push_back(Normal(executableFolder + "/../share/tamsel"));
    }
    if (!installedFolder.empty()) candidates.push_back(installedFolder);
  }
  for (const std::string& folder : candidates) {
    bool seen = false;
    // The installed folder may equal an earlier candidate; it is then tested and listed once.
    for (const std::string& earlier : search.tried) seen = seen || earlier == folder;
    if (seen) continue;
    search.tried.push_back(folder);
    if (HoldsResources(folder)) {
      search.found = folder;
      break;
    }
  }
  return search;
}

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty result makes the search skip both candidates built from it.
  if (error) return std::string();
  return executable.parent_path().string();
}

DataFolderSearch FindDataFolder(const std::string& installedFolder) {
  const char* override = std::getenv("TAMSEL_DATA_DIR");
  // A variable set to nothing counts as unset.
  return FindDataFolder(override ? override : "", ExecutableFolder(), installedFolder);
}

}  // namespace Platform
