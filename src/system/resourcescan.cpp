/*
 * Walks a folder tree depth first and files each path by its extension into global lists that
 * other code reads. One ScanWalk is shared by the whole recursion: it counts entries across all
 * folders and carries the reason for stopping, so a stop deep in the tree ends every level above
 * it. A separate check compares real paths to refuse folders too broad to scan.
 */
#include "system/resourcescan.h"

#include <cstdio>
#include <cstdlib>

#include "system/debugconsole.h"
#include "platform/files.h"
#include "platform/messages.h"

std::vector<std::string> textureFiles;
std::vector<std::string> materialFiles;
std::vector<std::string> shaderFiles;
std::vector<std::string> sceneFiles;
std::vector<std::string> prefabFiles;
std::vector<std::string> soundFiles;
void (*registerFontFile)(const std::string& path) = nullptr;

namespace {

// The extension includes its dot; a file with an unlisted one is passed over silently.
void FileFound(const std::string& extension, const std::string& path) {
  if (extension == ".dds") {
    textureFiles.push_back(path);
  } else if (extension == ".mtl") {
    materialFiles.push_back(path);
  } else if (extension == ".sha") {
    shaderFiles.push_back(path);
  } else if (extension == ".scn") {
    sceneFiles.push_back(path);
  } else if (extension == ".pfb") {
    prefabFiles.push_back(path);
  } else if (extension == ".ogg") {
    soundFiles.push_back(path);
  } else if (extension == ".ttf") {
    if (registerFontFile) registerFontFile(path);
  }
}

// A real resource tree holds a few hundred entries; looking for a quit request this often keeps
// the scan of a huge folder interruptible without slowing the usual one.
constexpr size_t kQuitCheckInterval = 256;

struct ScanWalk {
  size_t entries = 0;
  ResourceScanResult result = ResourceScanResult::Complete;
  const std::atomic<bool>* stop = nullptr;  // none: the window's events are looked at

  bool QuitAsked() const { return stop ? stop->load() : Platform::QuitRequested(); }
};

void ScanFolder(const std::string& folder, int depth, ScanWalk& walk) {
  if (depth > kMaxResourceScanDepth) {
    walk.result = ResourceScanResult::TooDeep;
    return;
  }
  // Name order, as NTFS lists: the lists do not depend on the file system.
  for (const Platform::DirectoryEntry& entry : Platform::ListDirectory(folder)) {
    // A sub-folder just scanned may have stopped the walk; checking here unwinds each outer loop
    // without losing the reason.
    if (walk.result != ResourceScanResult::Complete) return;
    if (++walk.entries > kMaxResourceScanEntries) {
      walk.result = ResourceScanResult::TooManyEntries;
      return;
    }
    if (walk.entries % kQuitCheckInterval == 0 && walk.QuitAsked()) {
      walk.result = ResourceScanResult::QuitRequested;
      return;
    }
    const std::string& name = entry.name;
    const std::string path = folder + "\\" + name;
    // Tested before the dot-name skip below, so a leftover is deleted even if its name starts with
    // a dot.
    if (Platform::IsSaveTemporaryName(name) && !entry.isDirectory) {
      std::remove(Platform::NativePath(path).c_str());
      continue;
    }
    if (name.empty() || name[0] == '.') continue;
    const size_t dot = name.rfind('.');
    // The shortest file name accepted is one like "a.dds", five characters; "a.md" has four and is
    // treated as a folder.
    if (name.size() < 5 || dot == std::string::npos) {
      if (entry.isLink) {
        const std::string message = "Resource scan: the link " + path + " is not followed";
        LogDebugConsole(message);
        std::printf("%s\n", message.c_str());
        continue;
      }
      ScanFolder(path, depth + 1, walk);
      continue;
    }
    // Cut at the last dot, so "rock.old.dds" is filed as ".dds".
    FileFound(name.substr(dot), path);
  }
}

// The real path of a folder, or empty when it does not resolve.
std::string RealPath(const std::string& nativePath) {
  // With a null buffer realpath allocates the result itself, so it has to be released with free
  // after copying.
  char* resolved = realpath(nativePath.c_str(), nullptr);
  if (!resolved) return std::string();
  std::string path = resolved;
  std::free(resolved);
  return path;
}

}  // namespace

ResourceScanResult ScanResourceFiles(const std::string& folder, const std::atomic<bool>* stop) {
  ScanWalk walk;
  walk.stop = stop;
  ScanFolder(folder, 0, walk);
  return walk.result;
}

std::string ResourceFolderRefusal(const std::string& folder) {
  // Links are resolved on both sides of the comparison, so a link to the home folder is refused as
  // well.
  const std::string real = RealPath(Platform::NativePath(folder.empty() ? "." : folder));
  if (real.empty()) return std::string();  // missing: reported as not found
  if (real == "/") return "the root folder";
  const char* homeVariable = std::getenv("HOME");
  const std::string home = homeVariable ? RealPath(homeVariable) : std::string();
  if (home.empty()) return std::string();
  if (real == home) return "the home folder";
  // The added slash makes only whole folder names match: "/home" holds "/home/user", but
  // "/home/us" does not.
  if (home.compare(0, real.size() + 1, real + "/") == 0) return "a folder holding the home folder";
  return std::string();
}
