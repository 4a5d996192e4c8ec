/*
 * Mirrors the resource folder as a tree of folders and file entries under RootFolder, and carries
 * out the browser's changes on both. An operation goes to BrowserDisk first, which refuses paths
 * outside the root and keeps the reason for a failure; the tree changes only after the disk has.
 * Folders hold their children by value, so adding, removing or sorting moves nodes in memory.
 * RelinkParents must therefore follow such a change, and a node is looked up again by path rather
 * than through an older pointer.
 */
#include "editor/fileentry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "objects/blocktext.h"
#include "objects/prefab.h"
#include "platform/files.h"
#include "system/config.h"

// While its path is empty, InsideRoot refuses everything, so no disk change can happen before
// Load.
FolderNode RootFolder;

namespace fs = std::filesystem;

FileType FileTypeOfName(const std::string& name) {
  const size_t dot = name.rfind('.');
  // Only a dot followed by exactly three characters counts: "a.b.txt" is text, "photo.jpeg" is
  // unknown. Case counts too, so "A.TXT" is unknown.
  if (dot == std::string::npos || name.size() - dot != 4) return FileType::Unknown;
  const std::string extension = name.substr(dot);
  if (extension == kSourceExtension) return FileType::Source;
  if (extension == ".txt") return FileType::Text;
  if (extension == ".dds") return FileType::Texture;
  if (extension == ".scn") return FileType::Scene;
  if (extension == ".sha") return FileType::Shader;
  if (extension == ".mtl") return FileType::Material;
  if (extension == ".pfb") return FileType::Prefab;
  if (extension == ".ogg") return FileType::Sound;
  if (extension == ".ttf") return FileType::Font;
  return FileType::Unknown;
}

// A texture is its own thumbnail; other types share an icon from the editor's folder. Types
// without a case, fonts among them, get the unknown icon.
std::string ThumbnailPath(FileType type, const std::string& filePath) {
  const char* file = "unknownThumbnail.dds";
  switch (type) {
    case FileType::Source: file = "cppThumbnail.dds"; break;
    case FileType::Text: file = "txtThumbnail.dds"; break;
    case FileType::Texture: return filePath;
    case FileType::Scene: file = "scnThumbnail.dds"; break;
    case FileType::Shader: file = "shaThumbnail.dds"; break;
    case FileType::Material: file = "mtlThumbnail.dds"; break;
    case FileType::Prefab: file = "pfbThumbnail.dds"; break;
    case FileType::Sound: file = "oggThumbnail.dds"; break;
    default: break;
  }
  return std::string(kEditorTextureFolder) + file;
}

// The path and type come before the thumbnail, which is derived from both.
void FileEntry::SetFile(const std::string& newName, const std::string& folderPath) {
  name = newName;
  path = folderPath + "\\" + newName;
  type = FileTypeOfName(newName);
  // Thumbnails load lazily through the cache; without a GL context there is nothing to load.
  thumbnail = TextureCache.empty() ? nullptr : RenderManager::GetTextureOrNone(ThumbnailPath(type, path));
}

bool NameLessIgnoringCase(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Passing a negative char to toupper is undefined, hence the cast for bytes above 0x7F.
    const int x = std::toupper(static_cast<unsigned char>(a[i]));
    const int y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  // When one name begins the other, the shorter goes first: "Map" before "map2". Names that differ
  // only in case compare equal, and the stable sorts keep their order.
  return a.size() < b.size();
}

bool FileEntryLess(const FileEntry& a, const FileEntry& b) { return NameLessIgnoringCase(a.name, b.name); }
bool FolderNodeLess(const FolderNode& a, const FolderNode& b) { return NameLessIgnoringCase(a.name, b.name); }

// The parent pointer is not known here, since the node will still be moved into its place;
// RelinkParents sets it.
FolderNode::FolderNode(const std::string& folderName, const std::string& parentFolderPath)
    : name(folderName), path(parentFolderPath + "\\" + folderName), parentPath(parentFolderPath) {}

// Changes only the tree, not the disk. The reference holds until files next grows, shrinks or is
// sorted.
FileEntry& FolderNode::AddFile(const std::string& fileName) {
  files.emplace_back(fileName, path);
  return files.back();
}

void FolderNode::RelinkParents() {
  // Sorting moves the children, so it comes before their addresses are used. Going from the top
  // down, each folder is in its final place before its own children point to it.
  std::stable_sort(children.begin(), children.end(), FolderNodeLess);
  for (FolderNode& child : children) {
    child.parent = this;
    child.RelinkParents();
  }
}

// Searches depth first for the exact path, this node included; null when there is none.
FolderNode* FolderNode::FindByPath(const std::string& wanted) {
  if (path == wanted) return this;
  for (FolderNode& child : children)
    if (FolderNode* found = child.FindByPath(wanted)) return found;
  return nullptr;
}

// Case counts, here and in HasFile: "Maps" and "maps" are two names.
bool FolderNode::HasChild(const std::string& childName) const {
  return std::any_of(children.begin(), children.end(),
                     [&](const FolderNode& child) { return child.name == childName; });
}

bool FolderNode::HasFile(const std::string& fileName) const {
  return std::any_of(files.begin(), files.end(),
                     [&](const FileEntry& entry) { return entry.name == fileName; });
}

FileEntry* FolderNode::FindFile(const std::string& fileName) {
  for (FileEntry& entry : files)
    if (entry.name == fileName) return &entry;
  return nullptr;
}

// A folder counts as within itself. The walk follows the parent pointers, so it relies on
// RelinkParents having run since the last change.
bool FolderNode::IsWithin(const FolderNode* other) const {
  for (const FolderNode* node = this; node; node = node->parent)
    if (node == other) return true;
  return false;
}

void FolderNode::SortFiles() { std::stable_sort(files.begin(), files.end(), FileEntryLess); }

bool FolderNode::Rename(const std::string& newName) {
  if (!IsPlainEntryName(newName)) {
    BrowserDisk::Fail("\"" + newName + "\" cannot name a folder");
    return false;
  }
  // An unchanged name succeeds without touching the disk; below, the folder would clash with
  // itself among its parent's children.
  if (newName == name) return true;
  // Scan skips names beginning with a dot. Reading newName[0] relies on IsPlainEntryName having
  // refused an empty name.
  if (newName[0] == '.') {
    BrowserDisk::Fail("A name beginning with \".\" would hide the folder from the browser and the game");
    return false;
  }
  if (parent && parent->HasChild(newName)) {
    BrowserDisk::Fail("A folder named \"" + newName + "\" exists already");
    return false;
  }
  const std::string newPath = parentPath + "\\" + newName;
  // Disk first: when this fails the tree still matches what is there.
  if (!BrowserDisk::Rename(path, newPath)) return false;
  name = newName;
  path = newPath;
  UpdatePaths();
  // Sorting can put another folder at this address, so no member is read after this line, and a
  // caller has to find the renamed folder by its new path.
  RootFolder.RelinkParents();
  return true;
}

// Expects this folder's own path to be right already and passes it down, rebuilding each path
// below from its name.
void FolderNode::UpdatePaths() {
  for (FileEntry& entry : files) entry.path = path + "\\" + entry.name;
  for (FolderNode& child : children) {
    child.parentPath = path;
    child.path = path + "\\" + child.name;
    child.UpdatePaths();
  }
}

bool FolderNode::DeleteFile(const std::string& fileName) {
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->name != fileName) continue;
    if (!BrowserDisk::RemoveFile(it->path)) return false;
    // Erasing invalidates the iterator, so the loop is left at once.
    files.erase(it);
    return true;
  }
  return false;
}

bool FolderNode::DeleteFromDisk() {
  if (!parent) return false;  // the root stays
  if (!BrowserDisk::RemoveTree(path)) return false;
  // The erase below destroys this very node. The owner and the path are copied to locals first,
  // because remove_if moves nodes about while it compares, and the member path could change or
  // vanish midway.
  FolderNode* owner = parent;
  const std::string doomed = path;
  owner->children.erase(std::remove_if(owner->children.begin(), owner->children.end(),
                                       [&](const FolderNode& child) { return child.path == doomed; }),
                        owner->children.end());
  RootFolder.RelinkParents();
  return true;
}

namespace {

// The dot stays with the extension: "wood.dds" gives "wood" and ".dds". Without a dot the whole
// name is the stem.
void SplitExtension(const std::string& name, std::string& stem, std::string& extension) {
  const size_t dot = name.rfind('.');
  stem = dot == std::string::npos ? name : name.substr(0, dot);
  extension = dot == std::string::npos ? std::string() : name.substr(dot);
}

// Into a folder this paste has just made; the caller removes it when this fails.
bool CopyContents(const FolderNode& source, const std::string& targetPath) {
  // Copies what the tree lists, not what the disk holds, so entries that Scan left out are not
  // copied. The first failure ends it.
  for (const FileEntry& entry : source.files)
    if (!BrowserDisk::CopyFile(Platform::NativePath(entry.path), targetPath + "\\" + entry.name)) return false;
  for (const FolderNode& child : source.children) {
    const std::string childPath = targetPath + "\\" + child.name;
    if (!BrowserDisk::MakeFolder(childPath) || !CopyContents(child, childPath)) return false;
  }
  return true;
}

}  // namespace

// A free name is kept; otherwise "wood.dds" becomes "wood Copy 1.dds", then "wood Copy 2.dds".
// Only the tree is asked, which may lag behind the disk, but BrowserDisk still refuses a name that
// exists there.
std::string MakeUniqueCopyName(const FolderNode& folder, const std::string& name) {
  if (!folder.HasFile(name)) return name;
  std::string stem, extension;
  SplitExtension(name, stem, extension);
  for (int n = 1;; ++n) {
    std::string candidate = stem + " Copy " + std::to_string(n) + extension;
    if (!folder.HasFile(candidate)) return candidate;
  }
}

std::string MakeUniqueFolderName(const FolderNode& folder, const std::string& name) {
  if (!folder.HasChild(name)) return name;
  for (int n = 1;; ++n) {
    std::string candidate = name + " Copy " + std::to_string(n);
    if (!folder.HasChild(candidate)) return candidate;
  }
}

// Without separators or ".." the name stays one entry of its folder. The length is counted in
// bytes, and the unsigned cast lets bytes above 0x7F pass, which a signed char would make negative
// and so refuse.
bool IsPlainEntryName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (const char c : name)
    if (c == '\\' || c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// Takes either separator: "C:\pics\wood.dds" gives "wood.dds". A path ending in a separator gives
// an empty string, which CopyFileIn treats as no name.
std::string DroppedFileNameOf(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  if (name == "." || name == "..") return std::string();
  return name;
}

namespace FolderManager {

void Scan(const std::string& dir, FolderNode& node) {
  for (const Platform::DirectoryEntry& found : Platform::ListDirectory(dir)) {
    const std::string& name = found.name;
    if (name.empty() || name[0] == '.') continue;
    // The name alone decides: longer than four characters with a dot in it is a file, and the rest
    // count as folders.
    if (name.size() > 4 && name.find('.') != std::string::npos) {
      node.AddFile(name);
      continue;
    }
    if (found.isLink) continue;  // a link to the folder itself or above would never end
    FolderNode child(name, dir);
    // The child is filled while still a local and then moved into the node. Parent pointers are
    // left alone here, as the sort and later moves would spoil them; Load sets them at the end.
    Scan(dir + "\\" + name, child);
    node.children.push_back(std::move(child));
    std::stable_sort(node.children.begin(), node.children.end(), FolderNodeLess);
  }
}

// Scan only adds, so a second Load needs Clear before it or the entries would be listed twice.
void Load(const std::string& rootPath) {
  RootFolder.name = rootPath;
  RootFolder.path = rootPath;
  RootFolder.parentPath.clear();
  RootFolder.parent = nullptr;
  Scan(rootPath, RootFolder);
  RootFolder.RelinkParents();
}

// The root keeps its name and path, but pointers to the nodes and entries below it are dead after
// this.
void Clear() {
  RootFolder.children.clear();
  RootFolder.files.clear();
}

FolderNode* CreateFolder(FolderNode& folder) {
  const std::string name = MakeUniqueFolderName(folder, "newFolder");
  const std::string path = folder.path + "\\" + name;
  if (!BrowserDisk::MakeFolder(path)) return nullptr;
  folder.children.emplace_back(name, folder.path);
  RootFolder.RelinkParents();
  // Searched by path because the sort may have moved the new node from where it was added.
  return RootFolder.FindByPath(path);
}

FolderNode* PasteFolderCopy(const FolderNode& source, FolderNode& target) {
  FolderNode copy = source;  // taken first: the target's children may hold the source
  copy.name = MakeUniqueFolderName(target, source.name);
  copy.parentPath = target.path;
  copy.path = target.path + "\\" + copy.name;
  copy.selected = false;
  // The folder is made before its contents, as CopyFile and MakeFolder need an existing parent.
  // The tree gets the copy only at the end, so pasting a folder into itself copies the old
  // contents once and does not run on into the copy.
  if (!BrowserDisk::MakeFolder(copy.path)) return nullptr;
  if (!CopyContents(source, copy.path)) {
    // RemoveTree may fail too and overwrite the reason, so the first one is saved and put back.
    // What was copied so far is removed.
    const std::string why = BrowserDisk::LastError();
    BrowserDisk::RemoveTree(copy.path);
    BrowserDisk::Fail(why);
    return nullptr;
  }
  // Until this runs, the files and folders inside the copy still carry the paths of the source.
  copy.UpdatePaths();
  // Saved before the move empties copy. After the push_back, source may no longer be valid either,
  // if it was one of the target's children.
  const std::string path = copy.path;
  target.children.push_back(std::move(copy));
  RootFolder.RelinkParents();
  return RootFolder.FindByPath(path);
}

}  // namespace FolderManager

namespace FileManager {

// The new entry goes at the end of the list, unsorted. The pointer holds until the folder's files
// change again.
FileEntry* CreateTextFile(FolderNode& folder) {
  const std::string name = MakeUniqueCopyName(folder, "newfile.txt");
  if (!BrowserDisk::WriteNewFile(folder.path + "\\" + name, "")) return nullptr;
  return &folder.AddFile(name);
}

FileEntry* CreateMaterialFile(FolderNode& folder) {
  Material* base = RenderManager::defaultMaterial;
  // The new material starts with the default material's UV and shader; where those are not there,
  // with (1, 1) and "None".
  const vec2 uv = base && base->mesh ? base->mesh->GetUV() : vec2{1.0f, 1.0f};
  const std::string shader = base && base->shader ? base->shader->GetFilePath() : "None";
  const std::string name = MakeUniqueCopyName(folder, "New Material.mtl");
  if (!BrowserDisk::WriteNewFile(folder.path + "\\" + name, MakeKeyVec2Line("Mesh UV", uv) + "\n" +
                                                              MakeKeyValueLine("Shader Path", shader) + "\n"))
    return nullptr;
  return &folder.AddFile(name);
}

FileEntry* CreatePrefabFile(FolderNode& folder) {
  Prefab prefab("Resource Files\\Prefabs\\New Prefab.pfb", nullptr, 0);
  const std::string name = MakeUniqueCopyName(folder, "New Prefab.pfb");
  // The prefab object serves for its text here; the file goes to the given folder under the unique
  // name, not to the path above.
  if (!BrowserDisk::WriteNewFile(folder.path + "\\" + name, prefab.ToText())) return nullptr;
  return &folder.AddFile(name);
}

// Source and target may be the same folder, where the copy gets a " Copy 1" name. AddFile comes
// last because entry may refer into the target's own list, which can move as it grows.
FileEntry* PasteFileCopy(const FolderNode& sourceFolder, const FileEntry& entry, FolderNode& target) {
  const std::string name = MakeUniqueCopyName(target, entry.name);
  if (!BrowserDisk::CopyFile(Platform::NativePath(sourceFolder.path + "\\" + entry.name),
                             target.path + "\\" + name))
    return nullptr;
  return &target.AddFile(name);
}

FileEntry* CopyFileIn(const std::string& nativeSourcePath, const std::string& name, FolderNode& target) {
  const std::string plain = DroppedFileNameOf(name);
  // The name must already be a bare file name: "sub\wood.dds" is turned down, not shortened.
  if (plain.empty() || plain != name) return nullptr;
  const std::string unique = MakeUniqueCopyName(target, name);
  if (!BrowserDisk::CopyFile(nativeSourcePath, target.path + "\\" + unique)) return nullptr;
  target.AddFile(unique);
  target.SortFiles();
  // Looked up again because the sort may have moved the entry.
  return target.FindFile(unique);
}

}  // namespace FileManager

namespace BrowserDisk {

namespace {
// Success does not clear it, so it is worth reading only right after a call has failed.
std::string lastError;

bool Refuse(const std::string& windowsPath) {
  Fail("\"" + windowsPath + "\" lies outside the resource folder");
  return false;
}

bool Failed(const std::string& what, const std::string& windowsPath, const std::error_code& error) {
  // Some calls return false without setting an error code; the message then says just "failed".
  Fail(what + " \"" + windowsPath + "\": " + (error ? error.message() : std::string("failed")));
  return false;
}

// Component-wise: "Res" is not below "Resource Files".
bool IsBelow(const fs::path& base, const fs::path& path) {
  auto b = base.begin();
  auto p = path.begin();
  for (; b != base.end(); ++b, ++p) {
    if (b->empty()) continue;
    // A path that ends before the base does lies above it.
    if (p == path.end() || *b != *p) return false;
  }
  // Equal paths pass as well: InsideRoot gives the parent folder, which may be the root itself.
  return true;
}

}  // namespace

void Fail(const std::string& why) { lastError = why; }
const std::string& LastError() { return lastError; }

// Checks the folder that holds the entry, so the root itself is refused, its parent being above
// the base. An error on the way counts as outside.
bool InsideRoot(const std::string& windowsPath) {
  if (RootFolder.path.empty()) return false;
  std::error_code error;
  // weakly_canonical resolves links and ".." in the part that exists and tidies the rest, so a
  // target not made yet can be checked. Comparing the raw text would let "..\" steps lead out.
  const fs::path base = fs::weakly_canonical(Platform::NativePath(RootFolder.path), error);
  if (error) return false;
  const fs::path path = Platform::NativePath(windowsPath);
  const std::string name = path.filename().string();
  if (!IsPlainEntryName(name)) return false;
  // The entry itself is not followed: a link inside names the link, not where it points.
  const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
  return !error && IsBelow(base, folder);
}

bool MakeFolder(const std::string& windowsPath) {
  if (!InsideRoot(windowsPath)) return Refuse(windowsPath);
  std::error_code error;
  const fs::path path = Platform::NativePath(windowsPath);
  if (fs::exists(path, error)) {
    Fail("\"" + windowsPath + "\" exists already");
    return false;
  }
  // Makes one level only: the parent must exist, which is why CopyContents works from the top
  // down.
  if (!fs::create_directory(path, error) || error) return Failed("Cannot create the folder", windowsPath, error);
  return true;
}

bool WriteNewFile(const std::string& windowsPath, const std::string& text) {
  if (!InsideRoot(windowsPath)) return Refuse(windowsPath);
  if (Platform::EntryExists(windowsPath)) {
    Fail("\"" + windowsPath + "\" exists already");
    return false;
  }
  // A failed write leaves nothing behind that could look like a good file, and a link that
  // appeared since the check is not written through.
  std::string error;
  if (!Platform::WriteNewTextFile(windowsPath, text, &error)) {
    Fail("Cannot write \"" + windowsPath + "\": " + error);
    return false;
  }
  return true;
}

bool CopyFile(const std::string& nativeSource, const std::string& windowsTarget) {
  // Only the target has to be inside the root; the source may be anywhere, as CopyFileIn needs.
  if (!InsideRoot(windowsTarget)) return Refuse(windowsTarget);
  std::error_code error;
  const fs::path target = Platform::NativePath(windowsTarget);
  if (fs::exists(target, error)) {
    Fail("\"" + windowsTarget + "\" exists already");
    return false;
  }
  const bool copied = fs::copy_file(nativeSource, target, fs::copy_options::none, error) && !error;
  // A copy counts only when all of it arrived.
  std::error_code sizeError;
  // On failure file_size returns the largest value, so two failures would look equal; the
  // sizeError test rules that out.
  if (copied && fs::file_size(nativeSource, sizeError) == fs::file_size(target, sizeError) && !sizeError) return true;
  if (fs::exists(target)) fs::remove(target, sizeError);
  // When the copy reported no error but the sizes differ, a general input/output error is given as
  // the reason.
  return Failed("Cannot copy to", windowsTarget, error ? error : std::make_error_code(std::errc::io_error));
}

bool Rename(const std::string& windowsFrom, const std::string& windowsTo) {
  if (!InsideRoot(windowsFrom)) return Refuse(windowsFrom);
  if (!InsideRoot(windowsTo)) return Refuse(windowsTo);
  std::error_code error;
  const fs::path to = Platform::NativePath(windowsTo);
  // exists() follows links, so a link whose target is gone looks absent; is_symlink catches it.
  if (fs::exists(to, error) || fs::is_symlink(to, error)) {  // rename() would replace it on this system
    Fail("\"" + windowsTo + "\" exists already");
    return false;
  }
  fs::rename(Platform::NativePath(windowsFrom), to, error);
  return !error || Failed("Cannot rename", windowsFrom, error);
}

bool RemoveFile(const std::string& windowsPath) {
  if (!InsideRoot(windowsPath)) return Refuse(windowsPath);
  std::error_code error;
  // remove() returns false without an error when nothing was there, and that counts as a failure
  // too.
  return (fs::remove(Platform::NativePath(windowsPath), error) && !error) || Failed("Cannot delete", windowsPath, error);
}

bool RemoveTree(const std::string& windowsPath) {
  if (!InsideRoot(windowsPath)) return Refuse(windowsPath);
  std::error_code error;
  // Both tests are needed: a count of 0 means nothing was there, while on an error the count is
  // the largest value and would pass as above 0.
  return (fs::remove_all(Platform::NativePath(windowsPath), error) > 0 && !error) ||
         Failed("Cannot delete", windowsPath, error);
}

}  // namespace BrowserDisk
