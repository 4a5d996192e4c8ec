#pragma once
#include <string>
#include <vector>

// What the browser deletes goes to a trash folder inside the resource folder instead of away.
// Its name begins with '.', so neither the browser's scan nor the game's resource scan sees it.
// Each deletion is one numbered folder holding the item, beside a ".from" text naming the place
// (below the root) it came from.
namespace BrowserTrash {

constexpr const char* kFolderName = ".Trash";

struct Item {
  std::string id;          // the numbered folder's name
  std::string name;        // the deleted file's or folder's own name
  std::string originPath;  // Windows spelling, as the browser names it
};

// Moves the file or folder (Windows spelling, below the browser's root) into the trash; false,
// with BrowserDisk::LastError saying why, when it could not.
bool Put(const std::string& windowsPath);
// Newest first.
std::vector<Item> List();
// Moves the item back to where it came from; refused when something else stands there now.
bool Restore(const std::string& id);

}  // namespace BrowserTrash
