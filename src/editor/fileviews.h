#pragma once
#include <string>

#include "editor/editorwindow.h"
#include "editor/fileentry.h"

// The docked folder tree ("Folderview") and file grid ("Fileview") over RootFolder. The views keep
// their current folder, selected file and clipboard by path and name, looked up again on use, so
// no view ever holds a pointer into a vector that a paste or delete has moved.
class FolderViewWindow : public EditorWindow {
 public:
  FolderViewWindow();
  ~FolderViewWindow() override;
  void Update() override;
  void Draw() override;
};

class FileViewWindow : public EditorWindow {
 public:
  FileViewWindow();
  void Update() override;
  void Draw() override;
};

// Clipboard modes of the browser: 0 copy, 1 cut, 2 folder rename, 3 none.
enum BrowserClipboardMode { BrowserCopy = 0, BrowserCut = 1, BrowserRename = 2, BrowserNone = 3 };

struct BrowserClipboard {
  int mode = BrowserNone;
  std::string folderPath;  // the clipboard's folder (also the folder of its file)
  std::string fileName;    // empty: the clipboard holds a folder, or nothing
};

struct ViewInput {
  bool leftReleased = false, rightReleased = false, enterReleased = false, menuChosen = false;
};

extern BrowserClipboard FileClipboard;
extern ViewInput FolderViewInput;
extern ViewInput FileViewInput;
extern float FileClickTimer;
extern int PendingFolderDrop;  // 0 folder paste, 1 file paste, 2 none
// No rename running: true, true, true (a false FileRenameDone shows the selected file's field).
extern bool FileRenameDone, FileRenameStarted, FolderRenameStarted;
extern std::string DroppedFilePath, DroppedFileName;

FolderNode* CurrentFolder();
// Drops a file or folder rename still open: nothing is renamed until the designer asks again.
void DropOpenRenames();
FileEntry* SelectedFile();
void SelectFolder(FolderNode* folder);
void SelectFile(FileEntry* entry);
FolderNode* ClipboardFolder();
FileEntry* ClipboardFile();

namespace FolderManager {
void Refresh();
// Scans the disk again and, when its files or folders differ from the tree, refreshes the tree
// keeping the current folder, the selected file and the clipboard; whether it did.
bool FollowDisk();
void DoFolderAction(int action);
// Renames the folder on the disk and in the tree, or says why not and changes nothing.
bool ApplyFolderRename(const std::string& folderPath, const std::string& newName);
// "Delete folder" once asked: the folder goes to the trash (see BrowserTrash).
bool TrashFolder(const std::string& folderPath);
bool RestoreFromTrash(const std::string& id);
}  // namespace FolderManager

namespace FileManager {
void DoFileAction(int action);
// "Delete file" once asked.
bool TrashFile(const std::string& folderPath, const std::string& name);
void ClickFile(FileEntry* entry, bool leftClick);
bool ApplyRename(const std::string& newName);
void CopyDroppedFile(const char* path);
void CopyDroppedFileAnyway();
}  // namespace FileManager

class GameObject;
void OverwritePrefabFromObject(GameObject* object, const FileEntry& entry);
// An object dropped on a prefab file: asks first (No is the default), then overwrites.
void AskToOverwritePrefab(GameObject* object, const FileEntry& entry);
// "abcdefghijk" -> "abcdefghij..."
std::string ShortFileLabel(const std::string& name);
