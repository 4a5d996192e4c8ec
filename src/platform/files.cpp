/*
 * Turns Windows-style paths into native ones at the point of each system call, and builds file
 * reading, line splitting and saving on top. Reading goes through a descriptor that is checked
 * after it is opened, so the check and the reads concern the same file. Both ways of saving write
 * a hidden temporary in the target's folder, flush it and only then give it the final name, by
 * rename to replace or by link to refuse a taken name. The marker in the temporary's name lets a
 * later clean-up recognise what an interrupted save left.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Follows links, so a link to a regular file counts and a dangling one does not; EntryExists is
// the test that sees the link itself.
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
  // Starting at index 1 skips the root slash of an absolute path. For "a/b/c" the loop makes "a"
  // and "a/b", and the call after it makes "a/b/c". A failed mkdir is not reported here, because
  // the last step then fails as well.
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
    // A dangling link fails this stat and is listed as no directory, while the lstat below still
    // marks it as a link.
    const bool isDirectory = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    struct stat own {};
    const bool isLink = lstat(full.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    entries.push_back({name, isDirectory, isLink});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

bool ReadFile(const std::string& windowsPath, std::string& contents, size_t maxBytes) {
  // Not blocking on the open: a FIFO of a data file's name would wait for a writer for ever.
  const int file = open(NativePath(windowsPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return false;
  // Regular files only, within the bound: a link to /dev/zero never ends, a FIFO blocks.
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uintmax_t>(info.st_size) > maxBytes) {
    close(file);
    return false;
  }
  // Read errors count: a folder opens but cannot be read, and must not pass for an empty file.
  std::string text;
  text.reserve(static_cast<size_t>(info.st_size));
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
    if (text.size() > maxBytes) {  // grown while read
      close(file);
      return false;
    }
  }
  close(file);
  // Assigned only after the whole read succeeded, which is what leaves the caller's text alone on
  // failure.
  contents = std::move(text);
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A break at the very end opens no further line: "a\n\nb\n" gives "a", "" and "b", and empty
  // text gives no lines.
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

// Yields what SplitLines would, but works on a reference, so the text must outlive this object and
// stay unchanged while it is walked.
bool TextLines::Next(std::string& line) {
  if (start_ >= text_.size()) return false;
  size_t end = text_.find('\n', start_);
  if (end == std::string::npos) end = text_.size();
  line.assign(text_, start_, end - start_);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  start_ = end + 1;
  return true;
}

FileLines::FileLines(const std::string& windowsPath, size_t maxBytes) : maxBytes_(maxBytes) {
  // As ReadFile: not blocking on the open, regular files only, within the bound.
  file_ = open(NativePath(windowsPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info {};
  if (file_ >= 0 && (fstat(file_, &info) != 0 || !S_ISREG(info.st_mode) ||
                     static_cast<uintmax_t>(info.st_size) > maxBytes)) {
    close(file_);
    file_ = -1;
  }
  failed_ = file_ < 0;
}

FileLines::~FileLines() {
  if (file_ >= 0) close(file_);
}

// Appends the next chunk; false at the end or on a failure.
bool FileLines::Fill() {
  // Both ends are final: once failed or ended, the descriptor is not read again.
  if (failed_ || ended_) return false;
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(file_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || readBytes_ + static_cast<size_t>(std::max<ssize_t>(got, 0)) > maxBytes_) {
      failed_ = true;  // a folder opens but cannot be read; a file may grow while read
      return false;
    }
    if (got == 0) {
      ended_ = true;
      return false;
    }
    // Counted apart from the buffer, which sheds the lines already given and so cannot show how
    // much of the file was read.
    readBytes_ += static_cast<size_t>(got);
    // Dropped only after a successful read, so at the end of the file an unfinished last line is
    // still at start_. The buffer therefore holds little more than the current line and one chunk.
    buffer_.erase(0, start_);
    start_ = 0;
    buffer_.append(chunk, static_cast<size_t>(got));
    return true;
  }
}

bool FileLines::Next(std::string& line) {
  if (failed_) return false;
  size_t from = start_;
  size_t end;
  while ((end = buffer_.find('\n', from)) == std::string::npos) {
    // If start_ is 10 and the buffer holds 16 bytes, 6 were searched without a break; once Fill
    // has erased the first 10, the search goes on at index 6.
    const size_t scanned = buffer_.size() - start_;  // a long line is not searched again
    if (!Fill()) break;
    from = scanned;  // the unfinished line now starts the buffer
  }
  // A failure also discards the partial line in the buffer, so a cut-off line is never passed on
  // as a whole one.
  if (failed_ || start_ >= buffer_.size()) return false;
  if (end == std::string::npos) end = buffer_.size();  // the last line has no break
  line.assign(buffer_, start_, end - start_);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // After a last line without a break this is one past the buffer's end. Fill has set ended_ by
  // then and erases nothing more, so the next call stops at the size test above.
  start_ = end + 1;
  return true;
}

// Text after the last break counts as one more line: "a\nb" and "a\nb\n" both give 2.
size_t CountLines(const std::string& text) {
  size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  return !text.empty() && text.back() != '\n' ? breaks + 1 : breaks;
}

std::string ToCrlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks at the source text, not at the output, so "a\nb" becomes "a\r\nb" while "a\r\nb" gains
    // no second '\r'.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

namespace {

constexpr const char* kSaveMarker = ".tamsel-save-";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a save of `path` really lands: the end of its chain of links (which need not exist yet).
bool SaveDestination(const std::string& path, std::string& destination, std::string& error) {
  destination = path;
  // The limit ends a chain of links that loops back on itself.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    // A name that does not exist ends the chain too: it is where the new file will be made.
    if (lstat(destination.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(destination.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<size_t>(length) >= link.size()) {
      error = std::strerror(errno);
      return false;
    }
    link.resize(static_cast<size_t>(length));
    // A relative link counts from the folder that holds it: "/d/a" pointing to "b/c" leads to
    // "/d/b/c".
    destination = link[0] == '/' ? link : FolderOf(destination) + "/" + link;
  }
  error = "too many levels of symbolic links";
  return false;
}

bool WriteAll(int file, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = write(file, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked, so the loop goes on from what was accepted.
    done += static_cast<size_t>(put);
  }
  return true;
}

// A replaced file keeps its permissions, but its owner may always read and write it: a file the
// program cannot read back (mode 000) would lose what it has just saved.
void CopyPermissions(int file, const std::string& destination) {
  struct stat info {};
  if (stat(destination.c_str(), &info) == 0) {
    // The mask drops the file type bits and keeps the permissions; a target of mode 0444 gives a
    // new file of mode 0644.
    fchmod(file, (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
    return;
  }
  // The process mask can only be read by setting it, hence the second call to put it back. Without
  // this step a new file would keep the owner-only mode of mkostemp; with a mask of 022 it gets
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(file, 0666 & ~mask);
}

// Makes the new directory entry itself durable. Failures are ignored, since the file already has
// its final name by now.
void SyncFolder(const std::string& folder) {
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

}  // namespace

bool IsSaveTemporaryName(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return false;
  // The last marker is taken, so a file whose own name contains the marker is still recognised.
  const size_t marker = name.rfind(kSaveMarker);
  // At least one character must stand between the leading dot and the marker, and exactly the six
  // that replace XXXXXX after it.
  return marker != std::string::npos && marker > 1 &&
         name.size() == marker + std::strlen(kSaveMarker) + 6;
}

int RemoveSaveTemporaries(const std::string& windowsFolder) {
  const std::string native = NativePath(windowsFolder);
  int removed = 0;
  // The listing is complete before the first unlink, so deleting does not disturb the walk.
  for (const DirectoryEntry& entry : ListDirectory(windowsFolder)) {
    if (entry.isDirectory || !IsSaveTemporaryName(entry.name)) continue;
    if (unlink((native + "/" + entry.name).c_str()) == 0) ++removed;
  }
  return removed;
}

bool IsReadOnlyFile(const std::string& windowsPath) {
  struct stat status {};
  if (stat(NativePath(windowsPath).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // Judged by the mode bits alone, not by what the current user may do; a missing file or a folder
  // has already returned false.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool WriteTextFileAtomic(const std::string& windowsPath, const std::string& contents,
                         std::string* error) {
  std::string why;
  std::string destination;
  const bool saved = [&] {
    if (!SaveDestination(NativePath(windowsPath), destination, why)) return false;
    const std::string folder = FolderOf(destination);
    // Cut so that the hidden name stays within the file system's 255 bytes.
    const std::string stem = NameOf(destination).substr(0, 200);
    // It must be in the destination's own folder, because rename cannot cross file systems.
    std::string temporary = folder + "/." + stem + kSaveMarker + "XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
      why = std::strerror(errno);
      return false;
    }
    CopyPermissions(file, destination);
    // Flushed before the rename, or a crash could leave the final name on data that never reached
    // the disk.
    const bool written = WriteAll(file, ToCrlf(contents)) && fsync(file) == 0;
    if (!written) why = std::strerror(errno);
    // Close can report a late write error, but must not hide the reason of an earlier failure.
    if (close(file) != 0 && written) why = std::strerror(errno);
    // A non-empty reason skips the rename, so an incomplete temporary never reaches the target.
    if (!why.empty() || rename(temporary.c_str(), destination.c_str()) != 0) {
      if (why.empty()) why = std::strerror(errno);
      unlink(temporary.c_str());
      return false;
    }
    SyncFolder(folder);
    return true;
  }();
  if (!saved && error) *error = why;
  return saved;
}

bool WriteNewTextFile(const std::string& windowsPath, const std::string& contents, std::string* error) {
  // Links are not resolved here, unlike in WriteTextFileAtomic: a link of that name means the name
  // is taken.
  const std::string destination = NativePath(windowsPath);
  const std::string folder = FolderOf(destination);
  std::string temporary = folder + "/." + NameOf(destination).substr(0, 200) + kSaveMarker + "XXXXXX";
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  CopyPermissions(file, destination);
  std::string why;
  if (!WriteAll(file, ToCrlf(contents)) || fsync(file) != 0) why = std::strerror(errno);
  if (close(file) != 0 && why.empty()) why = std::strerror(errno);
  // link() makes the name only where nothing is: an entry of any kind there (a link to anywhere,
  // made since the name was checked, included) fails it, and a link is never followed.
  if (why.empty() && link(temporary.c_str(), destination.c_str()) != 0)
    why = errno == EEXIST ? "something of that name appeared meanwhile" : std::strerror(errno);
  // Needed on success too: link gave the file a second name, and this removes the hidden one.
  unlink(temporary.c_str());
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool EntryExists(const std::string& windowsPath) {
  struct stat info {};
  return lstat(NativePath(windowsPath).c_str(), &info) == 0;
}

}  // namespace Platform
