/*
 * Finds the folder by trying sources in a fixed order, where the first that gives a non-empty path
 * wins. The environment is read in one place and handed on as plain values, so the rule itself
 * depends only on its arguments and the user-dirs file.
 */
#include "platform/documents.h"

#include <cstdlib>

#include "platform/files.h"

namespace Platform {
namespace {
bool IsSet(const char* value) { return value && *value; }
}  // namespace

std::string ParseUserDirsDocuments(const std::string& text, const std::string& home) {
  const std::string key = "XDG_DOCUMENTS_DIR=";
  for (const std::string& rawLine : SplitLines(text)) {
    const size_t start = rawLine.find_first_not_of(" \t");
    if (start == std::string::npos || rawLine[start] == '#') continue;
    const std::string line = rawLine.substr(start);
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    // The first matching entry decides: a malformed one ends the search with an empty result, even
    // if a good entry follows.
    if (value.size() < 2 || value.front() != '"') return {};
    const size_t close = value.find('"', 1);
    if (close == std::string::npos) return {};
    value = value.substr(1, close - 1);
    // With home "/home/a", "$HOME/Docs" becomes "/home/a/Docs".
    if (value.compare(0, 5, "$HOME") == 0) {
      if (home.empty()) return {};
      value = home + value.substr(5);
    }
    // Only absolute paths are valid entries.
    if (value.empty() || value.front() != '/') return {};
    return value;
  }
  return {};
}

std::string FindDocumentsFolder(const char* xdgDocumentsDir, const char* xdgConfigHome,
                                const char* home) {
  if (IsSet(xdgDocumentsDir)) return xdgDocumentsDir;
  const std::string homeText = IsSet(home) ? home : "";
  std::string configHome;
  if (IsSet(xdgConfigHome)) {
    configHome = xdgConfigHome;
  } else if (!homeText.empty()) {
    configHome = homeText + "/.config";
  }
  if (!configHome.empty()) {
    std::string text;
    // An unreadable file and one without a usable entry both fall through to the default below.
    if (ReadFile(configHome + "/user-dirs.dirs", text)) {
      std::string fromFile = ParseUserDirsDocuments(text, homeText);
      if (!fromFile.empty()) return fromFile;
    }
  }
  if (!homeText.empty()) return homeText + "/Documents";
  return {};
}

std::string DocumentsFolder() {
  return FindDocumentsFolder(std::getenv("XDG_DOCUMENTS_DIR"), std::getenv("XDG_CONFIG_HOME"),
                             std::getenv("HOME"));
}

}  // namespace Platform
