/*
 * Moves deleted items into numbered folders under the resource folder and can put them back. Item
 * 000007 is a folder holding the file, next to a text 000007.from with its old path relative to
 * the root. Put writes both, List pairs them up and Restore reverses the move.
 */
#include "editor/browsertrash.h"

#include <algorithm>
#include <cstdio>

#include "editor/fileentry.h"
#include "platform/files.h"

namespace BrowserTrash {
namespace {

std::string TrashPath() { return RootFolder.path + "\\" + kFolderName; }

std::string NameOf(const std::string& windowsPath) {
  const size_t separator = windowsPath.rfind('\\');
  return separator == std::string::npos ? windowsPath : windowsPath.substr(separator + 1);
}

// Numbered so that names sort by age; the first number no folder or text holds yet.
std::string NextId() {
  // atoi stops at the first non-digit, so 000007.from counts as 7 and a leftover text still
  // reserves its number. An empty trash gives 000001.
  int highest = 0;
  for (const Platform::DirectoryEntry& entry : Platform::ListDirectory(TrashPath()))
    highest = std::max(highest, std::atoi(entry.name.c_str()));
  char id[16];
  std::snprintf(id, sizeof id, "%06d", highest + 1);
  return id;
}

// Keeps the .from texts and foreign names out of the list.
bool IsId(const std::string& name) {
  return name.size() == 6 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool Put(const std::string& windowsPath) {
  const std::string& root = RootFolder.path;
  // Comparing with the separator included keeps a sibling such as "res2" from passing for "res";
  // the size test rules out the root itself.
  if (root.empty() || windowsPath.size() <= root.size() + 1 || windowsPath.compare(0, root.size() + 1, root + "\\") != 0) {
    BrowserDisk::Fail("\"" + windowsPath + "\" lies outside the resource folder");
    return false;
  }
  const std::string trash = TrashPath();
  if (!Platform::DirectoryExists(trash) && !BrowserDisk::MakeFolder(trash)) return false;
  const std::string id = NextId();
  const std::string holder = trash + "\\" + id;
  if (!BrowserDisk::MakeFolder(holder)) return false;
  // Written before the move, so a moved item has its origin on record.
  if (!BrowserDisk::WriteNewFile(holder + ".from", windowsPath.substr(root.size() + 1) + "\n")) {
    BrowserDisk::RemoveTree(holder);
    return false;
  }
  if (!BrowserDisk::Rename(windowsPath, holder + "\\" + NameOf(windowsPath))) {
    // Saved first, as the clean-up calls may replace the last error.
    const std::string why = BrowserDisk::LastError();
    BrowserDisk::RemoveTree(holder);
    BrowserDisk::RemoveFile(holder + ".from");
    BrowserDisk::Fail(why);
    return false;
  }
  return true;
}

std::vector<Item> List() {
  std::vector<Item> items;
  const std::string trash = TrashPath();
  for (const Platform::DirectoryEntry& entry : Platform::ListDirectory(trash)) {
    if (!entry.isDirectory || !IsId(entry.name)) continue;
    std::string origin;
    if (!Platform::ReadFile(trash + "\\" + entry.name + ".from", origin)) continue;
    while (!origin.empty() && (origin.back() == '\n' || origin.back() == '\r')) origin.pop_back();
    if (origin.empty()) continue;
    items.push_back({entry.name, NameOf(origin), RootFolder.path + "\\" + origin});
  }
  // Ids have a fixed width, so comparing them as text puts the newest first.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.id > b.id; });
  return items;
}

bool Restore(const std::string& id) {
  for (const Item& item : List()) {
    if (item.id != id) continue;
    const std::string holder = TrashPath() + "\\" + id;
    // The folders it stood in may have gone since: they come back empty around it.
    for (size_t at = RootFolder.path.size() + 1; (at = item.originPath.find('\\', at)) != std::string::npos; ++at) {
      // For "a\b\x.png" this yields a, then a\b, parents first.
      const std::string folder = item.originPath.substr(0, at);
      if (!Platform::DirectoryExists(folder) && !BrowserDisk::MakeFolder(folder)) return false;
    }
    // On failure the folder and its text stay, so the item remains listed.
    if (!BrowserDisk::Rename(holder + "\\" + item.name, item.originPath)) return false;
    BrowserDisk::RemoveTree(holder);
    BrowserDisk::RemoveFile(holder + ".from");
    return true;
  }
  BrowserDisk::Fail("The trash holds no item " + id);
  return false;
}

}  // namespace BrowserTrash
