/*
 * Finds the text files below the browser's root that name a path, and rewrites their lines when
 * that path moves. FilesNaming gathers the files before the move, WhyNotMovable turns read-only
 * ones into a refusal, and Follow edits them after the move. The search and the rewrite both go
 * through FindPath, so they agree on what counts as naming a path.
 */
#include "editor/filereferences.h"

#include "editor/fileentry.h"
#include "platform/files.h"

namespace FileReferences {
namespace {

bool NamesFiles(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = name.substr(dot);
  return extension == ".scn" || extension == ".pfb" || extension == ".mtl" || extension == ".ini";
}

// Where in the line the path begins, as a value of its own: at the start, or after a blank or '='.
size_t FindPath(const std::string& line, const std::string& path) {
  for (size_t at = line.find(path); at != std::string::npos; at = line.find(path, at + 1)) {
    if (at > 0 && line[at - 1] != ' ' && line[at - 1] != '=' && line[at - 1] != '\t') continue;
    const size_t end = at + path.size();
    // The path must end here or go on with a separator: "A\b" is found in "A\b\c.dds" but not in
    // "A\bc.dds". A folder therefore matches everything below it.
    if (end == line.size() || line[end] == '\r' || line[end] == '\\') return at;
  }
  return std::string::npos;
}

void Collect(const FolderNode& folder, const std::string& path, std::vector<std::string>& found) {
  for (const FileEntry& entry : folder.files) {
    if (!NamesFiles(entry.name) || entry.path == path) continue;
    std::string text;
    // The plain search over the whole text spares splitting files that cannot match; on its own it
    // would also accept longer names.
    if (!Platform::ReadFile(entry.path, text) || text.find(path) == std::string::npos) continue;
    for (const std::string& line : Platform::SplitLines(text)) {
      if (FindPath(line, path) == std::string::npos) continue;
      found.push_back(entry.path);
      break;
    }
  }
  for (const FolderNode& child : folder.children) Collect(child, path, found);
}

}  // namespace

std::vector<std::string> FilesNaming(const std::string& windowsPath) {
  std::vector<std::string> found;
  if (!windowsPath.empty()) Collect(RootFolder, windowsPath, found);
  return found;
}

std::string WhyNotMovable(const std::vector<std::string>& files) {
  std::string locked;
  for (const std::string& file : files)
    if (Platform::IsReadOnlyFile(file)) locked += "\n  " + file;
  return locked.empty() ? std::string() : "these files name it and are read-only:" + locked;
}

std::string MovedLine(const std::string& line, const std::string& from, const std::string& to) {
  const size_t at = FindPath(line, from);
  if (at == std::string::npos) return line;
  // What stands before and after the path is kept: with "A\b" moved to "A\d", "x=A\b\c.dds"
  // becomes "x=A\d\c.dds".
  return line.substr(0, at) + to + line.substr(at + from.size());
}

bool Follow(const std::vector<std::string>& files, const std::string& from, const std::string& to,
            std::string& problem) {
  std::string failed;
  for (const std::string& file : files) {
    // Read again where the file now is: a folder move took the referring file along with it.
    std::string path = MovedLine(file, from, to);
    std::string text;
    if (!Platform::ReadFile(path, text)) {
      failed += "\n  " + path;
      continue;
    }
    std::string rewritten;
    for (const std::string& line : Platform::SplitLines(text)) rewritten += MovedLine(line, from, to) + "\n";
    // Each line was given a newline, so text that ended without one loses the last again.
    if (!text.empty() && text.back() != '\n') rewritten.pop_back();
    std::string error;
    if (!Platform::WriteTextFileAtomic(path, rewritten, &error)) failed += "\n  " + path + " (" + error + ")";
  }
  if (failed.empty()) return true;
  problem = "these files still name the old path:" + failed;
  return false;
}

}  // namespace FileReferences
