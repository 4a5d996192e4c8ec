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

FolderNode RootFolder;

namespace fs = std::filesystem;

FileType FileTypeOfName(const std::string& name) {
  const size_t dot = name.rfind('.');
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
    const int x = std::toupper(static_cast<unsigned char>(a[i]));
    const int y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

bool FileEntryLess(const FileEntry& a, const FileEntry& b) { return NameLessIgnoringCase(a.name, b.name); }
bool FolderNodeLess(const FolderNode& a, const FolderNode& b) { return NameLessIgnoringCase(a.name, b.name); }

FolderNode::FolderNode(const std::string& folderName, const std::string& parentFolderPath)
    : name(folderName), path(parentFolderPath + "\\" + folderName), parentPath(parentFolderPath) {}

FileEntry& FolderNode::AddFile(const std::string& fileName) {
  files.emplace_back(fileName, path);
  return files.back();
}

void FolderNode::RelinkParents() {
  std::stable_sort(children.begin(), children.end(), FolderNodeLess);
  for (FolderNode& child : children) {
    child.parent = this;
    child.RelinkParents();
  }
}

FolderNode* FolderNode::FindByPath(const std::string& wanted) {
  if (path == wanted) return this;
  for (FolderNode& child : children)
    if (FolderNode* found = child.FindByPath(wanted)) return found;
  return nullptr;
}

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

bool FolderNode::IsWithin(const FolderNode* other) const {
  for (const FolderNode* node = this; node; node = node->parent)
    if (node == other) return true;
  return false;
}

void FolderNode::SortFiles() { std::stable_sort(files.begin(), files.end(), FileEntryLess); }

bool FolderNode::Rename(const std::string& newName) {
  if (newName.empty() || newName.find_first_of("\\/") != std::string::npos) return false;
  const std::string newPath = parentPath + "\\" + newName;
  BrowserDisk::Rename(path, newPath);
  name = newName;
  path = newPath;
  UpdatePaths();
  RootFolder.RelinkParents();
  return true;
}

void FolderNode::UpdatePaths() {
  for (FileEntry& entry : files) entry.path = path + "\\" + entry.name;
  for (FolderNode& child : children) {
    child.parentPath = path;
    child.path = path + "\\" + child.name;
    child.UpdatePaths();
  }
}

void FolderNode::DeleteFile(const std::string& fileName) {
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->name != fileName) continue;
    BrowserDisk::RemoveFile(it->path);
    files.erase(it);
    return;
  }
}

void FolderNode::DeleteFromDisk() {
  if (!parent) return;  // the root stays
  BrowserDisk::RemoveTree(path);
  FolderNode* owner = parent;
  const std::string doomed = path;
  owner->children.erase(std::remove_if(owner->children.begin(), owner->children.end(),
                                       [&](const FolderNode& child) { return child.path == doomed; }),
                        owner->children.end());
  RootFolder.RelinkParents();
}

namespace {

void SplitExtension(const std::string& name, std::string& stem, std::string& extension) {
  const size_t dot = name.rfind('.');
  stem = dot == std::string::npos ? name : name.substr(0, dot);
  extension = dot == std::string::npos ? std::string() : name.substr(dot);
}

bool WriteNewFile(const std::string& windowsPath, const std::string& text) {
  if (Platform::FileExists(windowsPath)) return false;
  return Platform::WriteTextFileAtomic(windowsPath, text);
}

void CopyTree(const FolderNode& source, const std::string& targetPath) {
  Platform::CreateDirectory(targetPath);
  for (const FileEntry& entry : source.files)
    BrowserDisk::CopyFile(Platform::NativePath(entry.path), targetPath + "\\" + entry.name);
  for (const FolderNode& child : source.children) CopyTree(child, targetPath + "\\" + child.name);
}

}  // namespace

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
    if (name.size() > 4 && name.find('.') != std::string::npos) {
      node.AddFile(name);
      continue;
    }
    if (found.isLink) continue;  // a link to the folder itself or above would never end
    FolderNode child(name, dir);
    Scan(dir + "\\" + name, child);
    node.children.push_back(std::move(child));
    std::stable_sort(node.children.begin(), node.children.end(), FolderNodeLess);
  }
}

void Load(const std::string& rootPath) {
  RootFolder.name = rootPath;
  RootFolder.path = rootPath;
  RootFolder.parentPath.clear();
  RootFolder.parent = nullptr;
  Scan(rootPath, RootFolder);
  RootFolder.RelinkParents();
}

void Clear() {
  RootFolder.children.clear();
  RootFolder.files.clear();
}

FolderNode* CreateFolder(FolderNode& folder) {
  const std::string name = MakeUniqueFolderName(folder, "newFolder");
  Platform::CreateDirectory(folder.path + "\\" + name);
  const std::string path = folder.path + "\\" + name;
  folder.children.emplace_back(name, folder.path);
  RootFolder.RelinkParents();
  return RootFolder.FindByPath(path);
}

FolderNode* PasteFolderCopy(const FolderNode& source, FolderNode& target) {
  FolderNode copy = source;  // taken first: the target's children may hold the source
  copy.name = MakeUniqueFolderName(target, source.name);
  copy.parentPath = target.path;
  copy.path = target.path + "\\" + copy.name;
  copy.selected = false;
  CopyTree(source, copy.path);
  copy.UpdatePaths();
  const std::string path = copy.path;
  target.children.push_back(std::move(copy));
  RootFolder.RelinkParents();
  return RootFolder.FindByPath(path);
}

}  // namespace FolderManager

namespace FileManager {

FileEntry* CreateTextFile(FolderNode& folder) {
  const std::string name = MakeUniqueCopyName(folder, "newfile.txt");
  WriteNewFile(folder.path + "\\" + name, "");
  return &folder.AddFile(name);
}

FileEntry* CreateMaterialFile(FolderNode& folder) {
  Material* base = RenderManager::defaultMaterial;
  const vec2 uv = base && base->mesh ? base->mesh->GetUV() : vec2{1.0f, 1.0f};
  const std::string shader = base && base->shader ? base->shader->GetFilePath() : "None";
  const std::string name = MakeUniqueCopyName(folder, "New Material.mtl");
  WriteNewFile(folder.path + "\\" + name,
               MakeKeyVec2Line("Mesh UV", uv) + "\n" + MakeKeyValueLine("Shader Path", shader) + "\n");
  return &folder.AddFile(name);
}

FileEntry* CreatePrefabFile(FolderNode& folder) {
  Prefab prefab("Resource Files\\Prefabs\\New Prefab.pfb", nullptr, 0);
  const std::string name = MakeUniqueCopyName(folder, "New Prefab.pfb");
  WriteNewFile(folder.path + "\\" + name, prefab.ToText());
  return &folder.AddFile(name);
}

FileEntry* PasteFileCopy(const FolderNode& sourceFolder, const FileEntry& entry, FolderNode& target) {
  const std::string name = MakeUniqueCopyName(target, entry.name);
  BrowserDisk::CopyFile(Platform::NativePath(sourceFolder.path + "\\" + entry.name),
                        target.path + "\\" + name);
  return &target.AddFile(name);
}

FileEntry* CopyFileIn(const std::string& nativeSourcePath, const std::string& name, FolderNode& target) {
  const std::string plain = DroppedFileNameOf(name);
  if (plain.empty() || plain != name) return nullptr;
  const std::string unique = MakeUniqueCopyName(target, name);
  if (!BrowserDisk::CopyFile(nativeSourcePath, target.path + "\\" + unique)) return nullptr;
  target.AddFile(unique);
  target.SortFiles();
  return target.FindFile(unique);
}

}  // namespace FileManager

namespace BrowserDisk {

bool CopyFile(const std::string& nativeSource, const std::string& windowsTarget) {
  std::error_code error;
  const fs::path target = Platform::NativePath(windowsTarget);
  if (fs::exists(target, error)) return false;
  return fs::copy_file(nativeSource, target, fs::copy_options::none, error) && !error;
}

bool Rename(const std::string& windowsFrom, const std::string& windowsTo) {
  std::error_code error;
  const fs::path to = Platform::NativePath(windowsTo);
  if (fs::exists(to, error)) return false;  // rename() would replace it on this system
  fs::rename(Platform::NativePath(windowsFrom), to, error);
  return !error;
}

bool RemoveFile(const std::string& windowsPath) {
  std::error_code error;
  return fs::remove(Platform::NativePath(windowsPath), error);
}

bool RemoveTree(const std::string& windowsPath) {
  std::error_code error;
  return fs::remove_all(Platform::NativePath(windowsPath), error) > 0;
}

}  // namespace BrowserDisk
