#pragma once
#include <string>
#include <vector>

class Texture;

// The kind of a file, by the exact four-character extension of its name.
enum class FileType { Source = 0, Unused = 1, Text = 2, Texture = 3, Scene = 4, Shader = 5,
                      Material = 6, Prefab = 7, Sound = 8, Font = 9, Unknown = 10 };

// The extension of the program's own source files (what componentFileMap names).
constexpr const char* kSourceExtension = ".cpp";
constexpr const char* kEditorTextureFolder = "Resource Files\\EditorTextures\\";

FileType FileTypeOfName(const std::string& name);
// The thumbnail path of a file type; a texture's thumbnail is the file itself.
std::string ThumbnailPath(FileType type, const std::string& filePath);

// One file of a folder; the "FILE" drag-and-drop payload carries a pointer to one.
struct FileEntry {
  std::string name;
  std::string path;
  bool selected = false;
  FileType type = FileType::Unknown;
  Texture* thumbnail = nullptr;  // not owned

  FileEntry() = default;
  FileEntry(const std::string& name, const std::string& folderPath) { SetFile(name, folderPath); }
  void SetFile(const std::string& name, const std::string& folderPath);
};

// One folder of the browser's tree. Children and entries are held by value: every change of a
// children vector ends with RelinkParents over the whole tree.
struct FolderNode {
  std::vector<FolderNode> children;
  std::vector<FileEntry> files;
  bool selected = false;
  std::string name;
  std::string path;
  FolderNode* parent = nullptr;
  std::string parentPath;

  FolderNode() = default;
  FolderNode(const std::string& name, const std::string& parentPath);

  FileEntry& AddFile(const std::string& name);
  void RelinkParents();
  FolderNode* FindByPath(const std::string& path);
  bool HasChild(const std::string& name) const;
  bool HasFile(const std::string& name) const;
  FileEntry* FindFile(const std::string& name);
  // Whether this folder is the other one or lies below it.
  bool IsWithin(const FolderNode* other) const;
  void SortFiles();
  // New name on the disk and in the tree; every path below follows. Refused, with nothing
  // changed, for a name that is not a plain entry name, that a sibling folder already has, or
  // that the disk does not take.
  bool Rename(const std::string& newName);
  void UpdatePaths();
  // Removes the entry's file from the disk and from the folder; false, entry kept, when the
  // disk refused.
  bool DeleteFile(const std::string& name);
  // Removes the folder's directory tree from the disk and the node from its parent; false, node
  // kept, when the disk refused.
  bool DeleteFromDisk();
};

bool FileEntryLess(const FileEntry& a, const FileEntry& b);
bool FolderNodeLess(const FolderNode& a, const FolderNode& b);
// Byte order of the names in upper case, the shorter first when one is a prefix of the other.
bool NameLessIgnoringCase(const std::string& a, const std::string& b);

std::string MakeUniqueCopyName(const FolderNode& folder, const std::string& name);
std::string MakeUniqueFolderName(const FolderNode& folder, const std::string& name);

// A plain file name taken from a dropped path (either separator); empty when the path ends in a
// separator or names "." or "..", so nothing can be copied outside the shown folder.
std::string DroppedFileNameOf(const std::string& path);
// One file or folder name a folder can hold: not empty, no separator or control character,
// not "." or "..", at most 255 bytes.
bool IsPlainEntryName(const std::string& name);

extern FolderNode RootFolder;

namespace FolderManager {
void Load(const std::string& rootPath);
void Clear();
// Lists the directory into the node (names beginning with '.' skipped).
void Scan(const std::string& dir, FolderNode& node);
// The new folder's node; none (tree unchanged, BrowserDisk::LastError says why) when the disk
// refused.
FolderNode* CreateFolder(FolderNode& folder);
// Deep copy of the source folder into the target, on the disk as well; the copy's node. None,
// with the partial copy removed and the tree unchanged, when any part could not be copied.
FolderNode* PasteFolderCopy(const FolderNode& source, FolderNode& target);
}  // namespace FolderManager

// Each returns the new entry, or none (tree unchanged, BrowserDisk::LastError says why) when the
// file could not be written whole.
namespace FileManager {
FileEntry* CreateTextFile(FolderNode& folder);
FileEntry* CreateMaterialFile(FolderNode& folder);
FileEntry* CreatePrefabFile(FolderNode& folder);
FileEntry* PasteFileCopy(const FolderNode& sourceFolder, const FileEntry& entry, FolderNode& target);
// Copies an outside file (native path) into the folder under a unique name; never overwrites.
FileEntry* CopyFileIn(const std::string& nativeSourcePath, const std::string& name,
                      FolderNode& target);
}  // namespace FileManager

// Disk primitives over Windows-spelled paths. Copies fail when the target exists. Every one
// refuses a path that does not resolve to an entry below the browser's root folder.
namespace BrowserDisk {
bool InsideRoot(const std::string& windowsPath);
// The reason of the last refused or failed disk action.
const std::string& LastError();
void Fail(const std::string& why);
bool MakeFolder(const std::string& windowsPath);
bool WriteNewFile(const std::string& windowsPath, const std::string& text);
bool CopyFile(const std::string& nativeSource, const std::string& windowsTarget);
bool Rename(const std::string& windowsFrom, const std::string& windowsTo);
bool RemoveFile(const std::string& windowsPath);
bool RemoveTree(const std::string& windowsPath);
}  // namespace BrowserDisk
