#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>

namespace Platform {

std::string NativePath(const std::string& windowsPath) {
  std::string path = windowsPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string WindowsPath(const std::string& nativePath) {
  std::string path = nativePath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

bool FileExists(const std::string& windowsPath) {
  struct stat info {};
  return stat(NativePath(windowsPath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& windowsPath) {
  struct stat info {};
  return stat(NativePath(windowsPath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectory(const std::string& windowsPath) {
  if (DirectoryExists(windowsPath)) return true;
  return mkdir(NativePath(windowsPath).c_str(), 0755) == 0;
}

bool CreateDirectories(const std::string& windowsPath) {
  const std::string native = NativePath(windowsPath);
  for (size_t slash = native.find('/', 1); slash != std::string::npos;
       slash = native.find('/', slash + 1)) {
    const std::string parent = native.substr(0, slash);
    if (!DirectoryExists(parent)) mkdir(parent.c_str(), 0755);
  }
  return CreateDirectory(windowsPath);
}

std::vector<DirectoryEntry> ListDirectory(const std::string& windowsPath) {
  std::vector<DirectoryEntry> entries;
  const std::string native = NativePath(windowsPath);
  DIR* dir = opendir(native.c_str());
  if (!dir) return entries;
  while (dirent* item = readdir(dir)) {
    std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    const std::string full = native + (native.empty() || native.back() == '/' ? "" : "/") + name;
    const bool isDirectory = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    entries.push_back({name, isDirectory});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

bool ReadFile(const std::string& windowsPath, std::string& contents) {
  const int file = open(NativePath(windowsPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  // Read errors count: a folder opens but cannot be read, and must not pass for an empty file.
  std::string text;
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(file, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      close(file);
      return false;
    }
    text.append(chunk, static_cast<size_t>(got));
  }
  close(file);
  contents = std::move(text);
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string ToCrlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

bool WriteTextFileAtomic(const std::string& windowsPath, const std::string& contents) {
  const std::string target = NativePath(windowsPath);
  const std::string temporary = target + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  const std::string data = ToCrlf(contents);
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace Platform
