#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Data files and scene text spell paths the Windows way ("Resource Files\Scenes\A.scn"): that text
// is the key everywhere above this layer. These helpers translate only when the disk is touched.
namespace Platform {

// "Resource Files\Scenes\A.scn" -> "Resource Files/Scenes/A.scn".
std::string NativePath(const std::string& windowsPath);
// The reverse, for paths found by listing the disk.
std::string WindowsPath(const std::string& nativePath);

bool FileExists(const std::string& windowsPath);
bool DirectoryExists(const std::string& windowsPath);
bool CreateDirectory(const std::string& windowsPath);
// Creates the folder and any missing parents; true when the folder exists afterwards.
bool CreateDirectories(const std::string& windowsPath);

struct DirectoryEntry {
  std::string name;  // file or folder name, no path
  bool isDirectory = false;  // after following a link
  bool isLink = false;       // the entry itself is a symbolic link
};
// Entries of a folder sorted by name, as NTFS lists them; "." and ".." are left out.
std::vector<DirectoryEntry> ListDirectory(const std::string& windowsPath);

// The most any data file may hold (the largest shipped one is a 13 MB sprite sheet).
constexpr size_t kMaxReadFileBytes = size_t(64) << 20;
// Reads a whole regular file of at most maxBytes; false when it cannot be opened or read, is no
// regular file (a folder, a FIFO, a device) or is larger, leaving contents.
bool ReadFile(const std::string& windowsPath, std::string& contents, size_t maxBytes = kMaxReadFileBytes);
// Splits text into lines, accepting LF and CRLF (a trailing '\r' is dropped).
std::vector<std::string> SplitLines(const std::string& text);
// The same lines one at a time, so that a large file is read without a copy of all its lines.
class TextLines {
 public:
  explicit TextLines(const std::string& text) : text_(text) {}
  bool Next(std::string& line);

 private:
  const std::string& text_;
  size_t start_ = 0;
};
// How many lines SplitLines would give.
size_t CountLines(const std::string& text);
// A data file's lines one at a time, read in chunks: the file is never held whole. Opens what
// ReadFile opens (a regular file within the bound); Failed() is true when it could not, or when a
// read failed or the file grew past the bound on the way (Next then gives no more lines).
class FileLines {
 public:
  explicit FileLines(const std::string& windowsPath, size_t maxBytes = kMaxReadFileBytes);
  ~FileLines();
  FileLines(const FileLines&) = delete;
  FileLines& operator=(const FileLines&) = delete;
  bool Next(std::string& line);
  bool Failed() const { return failed_; }

 private:
  bool Fill();
  int file_ = -1;
  size_t maxBytes_;
  size_t readBytes_ = 0;
  bool failed_ = false;
  bool ended_ = false;
  std::string buffer_;
  size_t start_ = 0;
};
// The one way every file is saved. Writes lines with CRLF endings into a fresh temporary file
// beside the target (made with mkstemp, never through a link), flushes it to disk, renames it over
// the target and flushes the folder: the target holds the old or the new text whole, whatever
// happens. A target that is a symbolic link is replaced where the link points, so the link stays.
// False on any failure, the old file untouched; `error` (when given) then says why.
bool WriteTextFileAtomic(const std::string& windowsPath, const std::string& contents,
                         std::string* error = nullptr);
// An existing file no one may write (no write bit set): a save must not replace it unasked.
bool IsReadOnlyFile(const std::string& windowsPath);
// A file of a new name: written whole beside it, then given the name only where no entry of any
// kind is (a dangling link included), never through a link. False, with nothing left behind,
// when the name is taken or the write fails.
bool WriteNewTextFile(const std::string& windowsPath, const std::string& contents,
                      std::string* error = nullptr);
// Whether any entry has this name: a file, a folder or a link (followed or not, dangling too).
bool EntryExists(const std::string& windowsPath);
// Temporaries of a save that never finished (the process was killed mid-write) are hidden names
// of this form; they are no resource and no file of the browser.
bool IsSaveTemporaryName(const std::string& name);
// Deletes such leftovers in one folder (not below it); the number removed.
int RemoveSaveTemporaries(const std::string& windowsFolder);
// Turns "\n" line ends into "\r\n" (text already holding "\r\n" is left as it is).
std::string ToCrlf(const std::string& text);

}  // namespace Platform
