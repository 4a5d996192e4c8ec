/*
 * Draws the browser's folder tree and file grid, and turns clicks, menus, shortcuts and drags into
 * changes on the disk and in the tree. Selection and clipboard are kept as paths and names and
 * looked up in RootFolder at each use, because nodes and entries are values that move when their
 * vectors change. Update gathers key and button releases, and Draw acts on them and clears them. A
 * move or rename first checks the files that name the path, then changes the disk, then rewrites
 * those files. Refusals leave their reason in BrowserDisk, from where ReportFailure shows it.
 */
#include "editor/fileviews.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "editor/browsertrash.h"
#include "editor/filereferences.h"
#include "editor/inspectorobject.h"
#include "editor/scenechanges.h"
#include "system/debugconsole.h"
#include "graphics/material.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/keyboard.h"
#include "platform/shellopen.h"
#include "system/config.h"
#include "system/input.h"
#include "system/programstate.h"

BrowserClipboard FileClipboard;
ViewInput FolderViewInput;
ViewInput FileViewInput;
// Time since the last left click on a file. FolderViewWindow::Update advances it, although the
// file grid is what uses it, to tell a double click.
float FileClickTimer = 0.0f;
// The paste a drop on a folder has asked for: 0 a folder, 1 a file, 2 none. FolderViewWindow::Draw
// carries it out after the tree is drawn.
int PendingFolderDrop = 2;
// FileRenameDone is false while the selected file shows a name field. A "Started" flag set to
// false makes the next draw of its field load the current name and take the keyboard focus, once.
bool FileRenameDone = true, FileRenameStarted = true, FolderRenameStarted = true;
std::string DroppedFilePath, DroppedFileName;

namespace {

// May name a folder that is gone; CurrentFolder then answers with the root.
std::string currentFolderPath;
std::string selectedFileName;  // in the current folder; empty for none
ImGuiTextFilter fileSearchFilter;
char folderRenameBuffer[256] = {};
char fileRenameBuffer[256] = {};
// What a drag carries; it reaches the clipboard only when dropped on a folder, so a prefab dragged
// into the scene leaves no cut behind for a later paste.
BrowserClipboard dragged;

// A refused or failed disk action is said, never passed over.
void ReportFailure(const std::string& what) {
  // The reason is read from BrowserDisk, so code that refuses by itself has to call
  // BrowserDisk::Fail before it comes here.
  const std::string message = what + ": " + BrowserDisk::LastError();
  LogDebugConsole(message);
  ShowEditorError("File browser", message, "OK");
}

// A rename or move keeps what names the file: the files that do are found first, and the move is
// refused when one of them cannot follow.
bool ReferencesAllowMove(const std::string& path, std::vector<std::string>& referring) {
  referring = FileReferences::FilesNaming(path);
  std::string why = FileReferences::WhyNotMovable(referring);
  // Following a move reads the open scene again from its file when the scene names the path, which
  // would lose unsaved changes. The scene is turned into text only when there are such changes.
  if (why.empty() && currentScene && SceneChanges::Unsaved() && SceneToText(*currentScene).find(path) != std::string::npos)
    why = "the open scene names it and has unsaved changes: save it first";
  if (why.empty()) return true;
  BrowserDisk::Fail(why);
  return false;
}

void FollowReferences(const std::vector<std::string>& referring, const std::string& from, const std::string& to) {
  // Runs after the move on the disk. A file that could not be rewritten is reported, but the move
  // stands, and the scene lists and the open scene are still brought up to date.
  std::string problem;
  if (!FileReferences::Follow(referring, from, to, problem)) {
    BrowserDisk::Fail(problem);
    ReportFailure("\"" + from + "\" moved, but not every reference followed");
  }
  for (std::vector<std::string>* list : {&sceneList, &editorSceneList})
    for (std::string& path : *list) path = FileReferences::MovedLine(path, from, to);
  // The open scene holds the old names in its objects: it is read again from its file.
  if (currentScene && SceneToText(*currentScene).find(from) != std::string::npos) {
    pendingScenePath = currentScene->path;
    nextState = Restart;
  }
}

void ClearClipboardItems() {
  FileClipboard.folderPath.clear();
  FileClipboard.fileName.clear();
}

// Pointing the clipboard at the current folder keeps its file when it already points there.
void ClipFolder(int mode) {
  FileClipboard.mode = mode;
  if (FileClipboard.folderPath == CurrentFolder()->path) return;
  FileClipboard.folderPath = CurrentFolder()->path;
  FileClipboard.fileName.clear();
}

void ClipSelectedFile(int mode) {
  if (!SelectedFile()) return;
  FileClipboard.mode = mode;
  FileClipboard.folderPath = CurrentFolder()->path;
  FileClipboard.fileName = selectedFileName;
}

bool ClipboardHoldsFile() { return ClipboardFile() != nullptr; }

// Releases add up here until a Draw clears them, so one that arrives between two draws is not
// lost. Without the input focus nothing new is taken in.
void ReadViewInput(ViewInput& input) {
  if (!inputHasFocus) {
    input.menuChosen = false;
    return;
  }
  if (Input::IsKeyReleased(Platform::kVkReturn)) input.enterReleased = true;
  // The button release that picks a menu entry must not also count as a click on what lies under
  // the menu. menuChosen, set while drawing, holds back the left release for one update.
  if (Input::IsKeyReleased(Platform::kVkLeftButton) && !input.menuChosen) input.leftReleased = true;
  input.menuChosen = false;
  if (Input::IsKeyReleased(Platform::kVkRightButton)) input.rightReleased = true;
}

void ClearReleases(ViewInput& input) {
  input.leftReleased = input.rightReleased = input.enterReleased = false;
}

// Control has to be down in the previous key state too, so a letter that goes down together with
// it does not yet make a shortcut.
bool CtrlHeldInBoth() {
  return Input::IsDown(currentKeys, Platform::kVkControl) && Input::IsDown(previousKeys, Platform::kVkControl);
}

// True for the change from up to down, not for a key that is held.
bool KeyPressed(uint8_t key) {
  return Input::IsDown(currentKeys, key) && !Input::IsDown(previousKeys, key);
}

void DrawFolderNode(FolderNode& node);

void DrawFolderRenameField(FolderNode& node) {
  if (!FolderRenameStarted) {
    FolderRenameStarted = true;
    std::strncpy(folderRenameBuffer, node.name.c_str(), sizeof folderRenameBuffer - 1);
    // strncpy writes no terminator when the name fills the space it was given, so the last byte is
    // set by hand.
    folderRenameBuffer[sizeof folderRenameBuffer - 1] = '\0';
    ImGui::SetKeyboardFocusHere();
  }
  ImGui::InputText("##FolderName", folderRenameBuffer, sizeof folderRenameBuffer);
  if (ImGui::IsItemActive()) guiItemActive = true;
  const bool hovered = ImGui::IsItemHovered();
  // Enter or a click outside the field ends the rename and applies the text; a click inside only
  // places the cursor.
  const bool done = FolderViewInput.enterReleased ||
                    ((FolderViewInput.leftReleased || FolderViewInput.rightReleased) && !hovered);
  if (!done) return;
  FileClipboard.mode = BrowserNone;
  // Nothing may use node after this call: the rename re-sorts its siblings, and the reference
  // could then stand for another folder.
  FolderManager::ApplyFolderRename(node.path, folderRenameBuffer);
}

// The folder being renamed is known by its path in the clipboard, so the field stays with it when
// nodes change their place.
bool ShowsRenameField(const FolderNode& node) {
  return FileClipboard.mode == BrowserRename && node.path == FileClipboard.folderPath;
}

void DrawFolderNode(FolderNode& node) {
  if (ShowsRenameField(node)) {
    DrawFolderRenameField(node);
    return;
  }
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick;
  if (node.children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (node.selected) flags |= ImGuiTreeNodeFlags_Selected;
  // The path serves as the ID because two folders in different places may share a name. The name
  // goes through "%s", so a percent sign in it is not read as a format.
  const bool open = ImGui::TreeNodeEx(node.path.c_str(), flags, "%s", node.name.c_str());
  // A right click selects as well, so the menu it opens acts on the folder under the mouse.
  if ((FolderViewInput.leftReleased || FolderViewInput.rightReleased) && ImGui::IsItemHovered()) SelectFolder(&node);
  if (ImGui::BeginDragDropSource()) {
    if (!node.selected) SelectFolder(&node);
    dragged = {BrowserCut, node.path, std::string()};
    // The payload carries no data: its type name tells the target what is coming, and dragged says
    // which folder.
    ImGui::SetDragDropPayload("FolderAction", nullptr, 0);
    ImGui::TextUnformatted(node.name.c_str());
    ImGui::EndDragDropSource();
  }
  if (ImGui::BeginDragDropTarget()) {
    // With AcceptBeforeDelivery the payload is returned while the mouse still hovers; IsDelivery
    // is true only once the button is let go.
    const ImGuiPayload* folder = ImGui::AcceptDragDropPayload("FolderAction", ImGuiDragDropFlags_AcceptBeforeDelivery);
    if (folder && folder->IsDelivery()) {
      FileClipboard = dragged;
      // Only the current folder changes; the clipboard still names what was dragged.
      if (FolderNode* previous = CurrentFolder()) previous->selected = false;
      node.selected = true;
      currentFolderPath = node.path;
      // Pastes go into the current folder, which is why the target was made current. The paste
      // itself has to wait, as it changes the children vectors this recursion is walking through.
      PendingFolderDrop = 0;
    }
    const ImGuiPayload* file = ImGui::AcceptDragDropPayload("FILE", ImGuiDragDropFlags_AcceptBeforeDelivery);
    if (file && file->IsDelivery()) {
      FileClipboard = dragged;
      if (FolderNode* previous = CurrentFolder()) previous->selected = false;
      node.selected = true;
      currentFolderPath = node.path;
      PendingFolderDrop = 1;
    }
    ImGui::EndDragDropTarget();
  }
  // Indexed: a rename in this frame re-sorts the children.
  if (open) {
    for (size_t i = 0; i < node.children.size(); ++i) DrawFolderNode(node.children[i]);
    // TreeNodeEx pushes onto ImGui's stack only when it returns true, so the pop belongs to this
    // branch alone.
    ImGui::TreePop();
  } else {
    // A closed folder still shows the name field of a direct child. Otherwise a folder just
    // created inside it would wait for a name in a field nobody can see.
    for (size_t i = 0; i < node.children.size(); ++i)
      if (ShowsRenameField(node.children[i])) DrawFolderRenameField(node.children[i]);
  }
}

void DrawFolderMenu() {
  if (!ImGui::BeginPopupContextWindow("Folder menu")) return;
  auto item = [](const char* label) {
    const bool chosen = ImGui::MenuItem(label);
    if (chosen) FolderViewInput.menuChosen = true;
    return chosen;
  };
  if (item("Create folder")) FolderManager::DoFolderAction(0);
  if (item("Copy folder")) FolderManager::DoFolderAction(1);
  if (item("Cut folder")) FolderManager::DoFolderAction(2);
  if (item("Paste folder")) FolderManager::DoFolderAction(3);
  if (item("Delete folder")) FolderManager::DoFolderAction(4);
  if (item("Paste file")) FileManager::DoFileAction(3);
  if (item("Rename folder")) FolderManager::DoFolderAction(5);
  if (ImGui::BeginMenu("Restore from trash")) {
    const std::vector<BrowserTrash::Item> trashed = BrowserTrash::List();
    if (trashed.empty()) ImGui::TextDisabled("The trash is empty");
    for (const BrowserTrash::Item& entry : trashed) {
      // The label is the path below the root: with the root "Res", "Res\Tex\a.dds" is cut after 4
      // characters to "Tex\a.dds". The min keeps substr from throwing on a shorter path. ImGui
      // does not show what follows "##", but it keeps two items of the same origin apart.
      const std::string label = entry.originPath.substr(std::min(entry.originPath.size(), RootFolder.path.size() + 1)) +
                                "##" + entry.id;
      if (item(label.c_str())) FolderManager::RestoreFromTrash(entry.id);
    }
    ImGui::EndMenu();
  }
  ImGui::EndPopup();
}

void DrawFileRenameField(FileEntry& entry, float iconX) {
  if (!FileRenameStarted) {
    FileRenameStarted = true;
    std::strncpy(fileRenameBuffer, entry.name.c_str(), sizeof fileRenameBuffer - 1);
    fileRenameBuffer[sizeof fileRenameBuffer - 1] = '\0';
    ImGui::SetKeyboardFocusHere();
  }
  ImGui::SetCursorPosX(iconX);
  ImGui::PushItemWidth(110.0f);
  ImGui::InputText("##FileName", fileRenameBuffer, sizeof fileRenameBuffer);
  ImGui::PopItemWidth();
  if (ImGui::IsItemActive()) guiItemActive = true;
  const bool hovered = ImGui::IsItemHovered();
  if (FileViewInput.enterReleased || ((FileViewInput.leftReleased || FileViewInput.rightReleased) && !hovered)) {
    // The field is closed before the name is tried, so a refused name ends the rename instead of
    // leaving the field open.
    FileRenameDone = true;
    FileManager::ApplyRename(fileRenameBuffer);
    if (FolderNode* folder = CurrentFolder()) folder->SortFiles();
  }
}

void DrawFileGrid(FolderNode& folder) {
  // One column takes 110 pixels, so a width of 560 gives 5. At least one is kept because the
  // column count divides below.
  const int columns = std::max(1, static_cast<int>(ImGui::GetWindowWidth()) / 110);
  const ImVec2 start = ImGui::GetCursorPos();
  // Counts the entries drawn, while index counts all of them, so entries the search hides leave no
  // gaps. With 5 columns the entry with i = 7 lands in column 2 of row 1, at start plus (220,
  // 120).
  int i = 0;
  // Indexed, and the entry looked up again: a click or rename may sort the entries.
  for (size_t index = 0; index < folder.files.size(); ++index) {
    FileEntry& entry = folder.files[index];
    if (!fileSearchFilter.PassFilter(entry.name.c_str())) continue;
    const float x = start.x + static_cast<float>(i % columns) * 110.0f;
    const float y = start.y + static_cast<float>(i / columns) * 120.0f;
    ImGui::SetCursorPos(ImVec2(x, y));
    // Files of one type can share a thumbnail, so the button needs an ID that does not come from
    // the image.
    ImGui::PushID(i);
    const ImTextureID image = reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(entry.thumbnail ? entry.thumbnail->GetID() : 0));
    const ImVec4 tint = entry.selected ? ImVec4(0.5f, 0.5f, 1, 1) : ImVec4(1, 1, 1, 1);
    ImGui::ImageButton(image, ImVec2(100, 100), ImVec2(0, 0), ImVec2(1, 1), -1, ImVec4(1, 1, 1, 0.7843f), tint);
    ImGui::PopID();
    const bool hovered = ImGui::IsItemHovered();
    if (FileViewInput.leftReleased && hovered) FileManager::ClickFile(&entry, true);
    else if (FileViewInput.rightReleased && hovered) FileManager::ClickFile(&entry, false);
    // From here on entry is not used again, since the click may have changed the vector it refers
    // into.
    FileEntry* shown = index < folder.files.size() ? &folder.files[index] : nullptr;
    if (!shown) break;
    if (ImGui::BeginDragDropSource()) {
      FileEntry* pointer = shown;
      // ImGui copies the bytes of the pointer, not the entry. They are set anew in each frame of
      // the drag, so the pointer follows an entry that has moved.
      ImGui::SetDragDropPayload("FILE", &pointer, sizeof pointer);
      if (!shown->selected) SelectFile(shown);
      dragged = {BrowserCut, folder.path, shown->name};
      ImGui::TextUnformatted(shown->name.c_str());
      ImGui::EndDragDropSource();
    }
    if (shown->type == FileType::Prefab && ImGui::BeginDragDropTarget()) {
      // The payload data holds a pointer to the object, hence the extra level of indirection when
      // it is read.
      const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("GAMEOBJECT", ImGuiDragDropFlags_AcceptBeforeDelivery);
      if (payload && payload->IsDelivery())
        AskToOverwritePrefab(*static_cast<GameObject* const*>(payload->Data), *shown);
      ImGui::EndDragDropTarget();
    }
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - 5.0f);
    if (FileRenameDone || !shown->selected) {
      const std::string label = ShortFileLabel(shown->name);
      // Centres the label below the icon, which is 100 wide: a text 60 wide starts at x + 20.
      ImGui::SetCursorPosX(x + 50.0f - ImGui::CalcTextSize(label.c_str()).x / 2.0f);
      ImGui::TextUnformatted(label.c_str());
    } else {
      DrawFileRenameField(*shown, x);
    }
    ++i;
  }
}

void DrawFileMenu() {
  if (!ImGui::BeginPopupContextWindow("File menu")) return;
  // The actions run at once. That is possible because DrawFileGrid has finished its loop over the
  // entries before this menu is drawn.
  auto item = [](const char* label, int action) {
    if (!ImGui::MenuItem(label)) return;
    FileViewInput.menuChosen = true;
    FileManager::DoFileAction(action);
  };
  if (SelectedFile()) {
    item("Open file", 0);
    item("Copy file", 1);
    item("Cut file", 2);
    item("Paste file", 3);
    item("Create file", 6);
    if (ImGui::MenuItem("Rename file")) {
      FileViewInput.menuChosen = true;
      // This only opens the name field in the grid; ApplyRename does the work when the field is
      // left.
      FileRenameDone = FileRenameStarted = false;
    }
    item("Delete file", 4);
  } else {
    item("Paste file", 3);
    item("Create file", 6);
  }
  ImGui::Separator();
  item("Create Material", 7);
  ImGui::Separator();
  item("Create Prefab", 8);
  ImGui::EndPopup();
}

}  // namespace

std::string ShortFileLabel(const std::string& name) {
  // "playertexture.dds" becomes "playertext...", while a name of exactly ten characters stays
  // whole.
  return name.size() > 10 ? name.substr(0, 10) + "..." : name;
}

// Never null, so callers use the result unchecked. The pointer holds only until a children vector
// changes, after which the folder has to be looked up again.
FolderNode* CurrentFolder() {
  FolderNode* folder = RootFolder.FindByPath(currentFolderPath);
  return folder ? folder : &RootFolder;
}

FileEntry* SelectedFile() {
  return selectedFileName.empty() ? nullptr : CurrentFolder()->FindFile(selectedFileName);
}

FolderNode* ClipboardFolder() {
  return FileClipboard.folderPath.empty() ? nullptr : RootFolder.FindByPath(FileClipboard.folderPath);
}

// A result other than null means that ClipboardFolder found its folder too; the paste in
// DoFileAction relies on this when it uses the source folder.
FileEntry* ClipboardFile() {
  FolderNode* folder = ClipboardFolder();
  return folder && !FileClipboard.fileName.empty() ? folder->FindFile(FileClipboard.fileName) : nullptr;
}

void SelectFolder(FolderNode* folder) {
  if (FolderNode* previous = RootFolder.FindByPath(currentFolderPath)) previous->selected = false;
  // The selected file is looked up in the current folder, so its mark has to go before
  // currentFolderPath changes. A null folder selects the root.
  if (FileEntry* file = SelectedFile()) file->selected = false;
  folder = folder ? folder : &RootFolder;
  folder->selected = true;
  currentFolderPath = folder->path;
  fileSearchFilter.Clear();
  selectedFileName.clear();
}

// Closes open name fields without applying what was typed.
void DropOpenRenames() {
  FileRenameDone = FileRenameStarted = FolderRenameStarted = true;
  if (FileClipboard.mode == BrowserRename) FileClipboard.mode = BrowserNone;
}

void SelectFile(FileEntry* entry) {
  // The old mark goes first, so selecting the same entry again leaves it marked. Only the name is
  // stored, so the entry has to belong to the current folder.
  if (FileEntry* previous = SelectedFile()) previous->selected = false;
  selectedFileName = entry ? entry->name : std::string();
  if (entry) entry->selected = true;
}

namespace FolderManager {

void Refresh() {
  const std::string remembered = currentFolderPath;
  // Copied before Clear empties the tree. With no tree loaded yet, the configured folder is used.
  const std::string rootPath = RootFolder.path.empty() ? config.resourceFolder : RootFolder.path;
  Clear();
  Load(rootPath);
  selectedFileName.clear();
  ClearClipboardItems();
  FolderNode* found = RootFolder.FindByPath(remembered);
  SelectFolder(found ? found : &RootFolder);
}

bool ApplyFolderRename(const std::string& folderPath, const std::string& newName) {
  FolderNode* found = RootFolder.FindByPath(folderPath);
  if (!found) return false;
  FolderNode& node = *found;
  const bool wasCurrent = node.path == currentFolderPath;
  const std::string parentPath = node.parentPath;
  // Copies, because folderPath can be a reference to the node's own path, which Rename changes,
  // and because the node may stand elsewhere afterwards. From there on only these strings are
  // used.
  const std::string oldPath = node.path;
  const std::string oldName = node.name;
  std::vector<std::string> referring;
  // The references are checked first, so a refusal there leaves the disk untouched.
  if (!ReferencesAllowMove(oldPath, referring) || !node.Rename(newName)) {
    ReportFailure("The folder \"" + oldName + "\" keeps its name");
    return false;
  }
  SceneChanges::PathMoved(oldPath, parentPath + "\\" + newName);
  FollowReferences(referring, oldPath, parentPath + "\\" + newName);
  if (wasCurrent) {
    FolderNode* parent = RootFolder.FindByPath(parentPath);
    for (FolderNode& child : parent ? parent->children : RootFolder.children)
      if (child.name == newName) SelectFolder(&child);
  } else if (currentFolderPath.rfind(oldPath + "\\", 0) == 0) {
    // The current folder lies below the renamed one and keeps its tail: with "R\A" renamed to
    // "R\B", "R\A\C" becomes "R\B\C". The separator in the test keeps a sibling such as "R\AB"
    // out.
    currentFolderPath = parentPath + "\\" + newName + currentFolderPath.substr(oldPath.size());
  }
  return true;
}

bool TrashFolder(const std::string& folderPath) {
  FolderNode* doomed = RootFolder.FindByPath(folderPath);
  if (!doomed || doomed == &RootFolder) return false;
  // A clipboard that points into the doomed folder is emptied first, so that no later paste looks
  // for it.
  if (FolderNode* clip = ClipboardFolder(); clip && clip->IsWithin(doomed)) ClearClipboardItems();
  const std::string parentPath = doomed->parentPath;
  const std::string name = doomed->name;
  const bool wasCurrent = CurrentFolder()->IsWithin(doomed);
  if (!BrowserTrash::Put(folderPath)) {
    ReportFailure("The folder \"" + name + "\" was not deleted");
    return false;
  }
  FolderNode* parent = doomed->parent;
  // folderPath is still compared while remove_if shifts nodes over one another, so it must be a
  // string of the caller's own and not a reference into the tree.
  parent->children.erase(std::remove_if(parent->children.begin(), parent->children.end(),
                                        [&](const FolderNode& child) { return child.path == folderPath; }),
                         parent->children.end());
  // The erase moved the later siblings to new addresses, and the parent pointers of their children
  // have to follow.
  RootFolder.RelinkParents();
  if (wasCurrent) SelectFolder(RootFolder.FindByPath(parentPath));
  return true;
}

bool RestoreFromTrash(const std::string& id) {
  if (!BrowserTrash::Restore(id)) {
    ReportFailure("Nothing was restored");
    return false;
  }
  // The whole tree is read again, as what came back may belong in any folder.
  Refresh();
  return true;
}

// The numbers are those the folder menu passes: 0 create, 1 copy, 2 cut, 3 paste, 4 delete, 5
// rename. Each works on the current folder; any other number only resets the clipboard mode.
void DoFolderAction(int action) {
  FolderNode* current = CurrentFolder();
  switch (action) {
    case 0: {
      FolderNode* created = CreateFolder(*current);
      if (!created) {
        ReportFailure("No new folder");
        return;
      }
      // The new folder becomes current first, because the rename started next works on the current
      // folder.
      SelectFolder(created);
      DoFolderAction(5);
      return;
    }
    case 1: ClipFolder(BrowserCopy); return;
    case 2: ClipFolder(BrowserCut); return;
    case 3: {
      if (ClipboardHoldsFile()) return;
      FolderNode* source = ClipboardFolder();
      if (FileClipboard.mode == BrowserCopy) {
        // A folder is not pasted into itself, below itself or into the parent it already has;
        // these cases end without a message. After a failed copy the tree is unchanged, so source
        // can still be read for the message.
        if (source && !current->IsWithin(source) && current != source->parent && !PasteFolderCopy(*source, *current))
          ReportFailure("The folder \"" + source->name + "\" was not copied");
      } else if (FileClipboard.mode == BrowserCut) {
        if (source && !current->IsWithin(source) && current != source->parent) {
          // Copied before the paste, which can move nodes and leave source pointing at something
          // else.
          const std::string remembered = currentFolderPath;
          const std::string sourceName = source->name;
          const std::string sourcePath = source->path;
          std::vector<std::string> referring;
          if (!ReferencesAllowMove(sourcePath, referring)) {
            ReportFailure("The folder \"" + sourceName + "\" was not moved");
            FileClipboard.mode = BrowserNone;
            return;
          }
          // The source goes only once all of it has arrived.
          const FolderNode* arrived = PasteFolderCopy(*source, *current);
          // Taken before the original is deleted, since removing a node can shift the arrived one.
          const std::string arrivedPath = arrived ? arrived->path : std::string();
          if (!arrived) {
            ReportFailure("The folder \"" + sourceName + "\" was not moved");
          } else if (FolderNode* again = ClipboardFolder(); again && !again->DeleteFromDisk()) {
            // The paste may have moved the source node: it was found again above.
            ReportFailure("The folder \"" + sourceName + "\" was copied but its original stays");
          } else {
            // The references change only once the original is gone. If it stays, the old path they
            // name still leads to a folder.
            SceneChanges::PathMoved(sourcePath, arrivedPath);
            FollowReferences(referring, sourcePath, arrivedPath);
          }
          ClearClipboardItems();
          FolderNode* found = RootFolder.FindByPath(remembered);
          currentFolderPath = found ? found->path : RootFolder.path;
        }
        // A cut is good for one paste, while a copy keeps its mode and can be pasted again.
        FileClipboard.mode = BrowserNone;
      }
      return;
    }
    case 4: {
      FileClipboard.mode = BrowserNone;
      if (current == &RootFolder) return;
      AskChoice("Delete folder",
                "Move the folder \"" + current->name + "\" and all it holds to the trash?\n"
                "\"Restore from trash\" in this menu brings it back.",
                [path = current->path] { TrashFolder(path); }, nullptr, true);
      return;
    }
    case 5:
      if (current == &RootFolder) return;
      FolderRenameStarted = false;
      ClipFolder(BrowserRename);
      return;
    default: FileClipboard.mode = BrowserNone; return;
  }
}

}  // namespace FolderManager

namespace FileManager {

void ClickFile(FileEntry* entry, bool leftClick) {
  if (!entry) return;
  const std::string path = entry->path;
  const FileType type = entry->type;
  if (leftClick) {
    // The second left click on the selected file within 0.5 opens it. The timer restarts on each
    // left click, so a click that comes too late begins a new pair.
    const bool again = SelectedFile() == entry && FileClickTimer < 0.5f;
    FileClickTimer = 0.0f;
    if (again) {
      DoFileAction(0);
      return;
    }
  }
  SelectFile(entry);
  if (!leftClick) return;
  switch (type) {
    case FileType::Source:
    case FileType::Scene:
    case FileType::Shader: SetInspectorTarget(nullptr); break;
    case FileType::Texture:
      // When no texture is found, the inspector keeps what it shows.
      if (Texture* texture = RenderManager::GetTextureOrNone(path))
        SetInspectorTarget(new InspectorObject::Model<Texture>(texture));
      break;
    case FileType::Material: {
      Material* material = RenderManager::GetMaterial(path);
      if (!material) material = RenderManager::LoadMaterial(path);
      if (material) SetInspectorTarget(new InspectorObject::Model<Material>(material));
      break;
    }
    case FileType::Prefab:
      if (Prefab* prefab = GameObjectUtility::GetPrefab(path))
        SetInspectorTarget(new InspectorObject::Model<Prefab>(prefab));
      break;
    default: break;
  }
}

bool TrashFile(const std::string& folderPath, const std::string& name) {
  FolderNode* folder = RootFolder.FindByPath(folderPath);
  if (!folder || !folder->HasFile(name)) return false;
  // Clipboard and selection let go of the file before the disk is touched, and they stay empty
  // even when the trash refuses it.
  if (FileClipboard.folderPath == folderPath && FileClipboard.fileName == name) FileClipboard.fileName.clear();
  if (folderPath == currentFolderPath && selectedFileName == name) selectedFileName.clear();
  if (!BrowserTrash::Put(folderPath + "\\" + name)) {
    ReportFailure("\"" + name + "\" was not deleted");
    return false;
  }
  // The entry leaves the list only after the disk has given up the file, so the two stay in step.
  folder->files.erase(std::remove_if(folder->files.begin(), folder->files.end(),
                                     [&](const FileEntry& entry) { return entry.name == name; }),
                      folder->files.end());
  return true;
}

// The numbers are 0 open, 1 copy, 2 cut, 3 paste, 4 delete, 6 to 8 create a text, material or
// prefab file. 5 only points the clipboard at the selected file and leaves the mode alone.
void DoFileAction(int action) {
  FolderNode* current = CurrentFolder();
  FileEntry* selected = SelectedFile();
  switch (action) {
    case 0:
      if (!selected) return;
      if (selected->type == FileType::Scene) {
        // Opening a scene replaces the current one, so it goes through the guard for unsaved
        // changes. The path is copied, because the callback may outlive the entry.
        SceneChanges::Guard([path = selected->path] {
          pendingScenePath = path;
          nextState = Restart;
        });
      } else {
        // Without xdg-utils nothing would open and nobody would know why.
        if (!Platform::OpenWithAssociatedProgram(selected->path)) {
          const std::string message = "Could not open " + selected->path +
                                      ": xdg-open cannot be started (Debian package xdg-utils)";
          LogDebugConsole(message);
          ShowEditorError("File browser", message, "OK");
        }
      }
      return;
    case 1: ClipSelectedFile(BrowserCopy); return;
    case 2: ClipSelectedFile(BrowserCut); return;
    case 3: {
      FolderNode* sourceFolder = ClipboardFolder();
      FileEntry* file = ClipboardFile();
      if (FileClipboard.mode == BrowserCopy) {
        if (!file) return;
        // A copy, because source and target can be the same folder, and adding the new entry to
        // its vector could leave file dangling.
        const FileEntry copy = *file;
        if (!PasteFileCopy(*sourceFolder, copy, *current)) ReportFailure("\"" + copy.name + "\" was not copied");
        current->SortFiles();
      } else if (FileClipboard.mode == BrowserCut) {
        // A cut file keeps its name, so a target that already holds that name, the source folder
        // included, is left alone.
        if (file && !current->HasFile(file->name)) {
          const FileEntry moved = *file;
          std::vector<std::string> referring;
          if (!ReferencesAllowMove(moved.path, referring)) {
            ReportFailure("\"" + moved.name + "\" was not moved");
            FileClipboard.mode = BrowserNone;
            return;
          }
          // The source goes only once the whole copy has arrived.
          const FileEntry* arrived = PasteFileCopy(*sourceFolder, moved, *current);
          const std::string arrivedPath = arrived ? arrived->path : std::string();
          if (!arrived) {
            ReportFailure("\"" + moved.name + "\" was not moved");
            ClearClipboardItems();  // the cut is over either way
          } else {
            FolderNode* from = ClipboardFolder();
            // The selection is kept by name only, so it is dropped when it could stand for the
            // file about to go.
            if (from == current || selectedFileName == moved.name) selectedFileName.clear();
            if (!from->DeleteFile(moved.name))
              ReportFailure("\"" + moved.name + "\" was copied but its original stays");
            else {
              SceneChanges::PathMoved(moved.path, arrivedPath);
              FollowReferences(referring, moved.path, arrivedPath);
            }
            from->SortFiles();
            current->SortFiles();
            ClearClipboardItems();
          }
        }
        FileClipboard.mode = BrowserNone;
      }
      return;
    }
    case 4:
      FileClipboard.mode = BrowserNone;
      if (!selected) return;
      AskChoice("Delete file",
                "Move \"" + selected->name + "\" to the trash?\n\"Restore from trash\" in the folder menu brings it back.",
                [folder = current->path, name = selected->name] { TrashFile(folder, name); }, nullptr, true);
      return;
    case 5:
      if (selected) {
        FileClipboard.folderPath = current->path;
        FileClipboard.fileName = selected->name;
      }
      return;
    case 6:
    case 7:
    case 8: {
      FileEntry* created = action == 6 ? CreateTextFile(*current)
                           : action == 7 ? CreateMaterialFile(*current)
                                         : CreatePrefabFile(*current);
      if (!created) {
        ReportFailure("No new file");
        return;
      }
      SelectFile(created);
      // The new file goes straight into a rename, as the name it was created under is only a
      // proposal.
      FileRenameDone = FileRenameStarted = false;
      return;
    }
    default: FileClipboard.mode = BrowserNone; return;
  }
}

bool RenameSelected(FileEntry& selected, FolderNode& folder, const std::string& newName);

bool ApplyRename(const std::string& newName) {
  FileEntry* selected = SelectedFile();
  FolderNode* folder = CurrentFolder();
  // An unchanged name ends the rename without a message. In the checks that follow,
  // IsPlainEntryName comes first because it refuses an empty name, so the first character can then
  // be read. Each refusal leaves the reason that ReportFailure shows at the end.
  if (!selected || newName == selected->name) return false;
  // A new name is one plain file name inside this folder, never one an entry already has.
  if (!IsPlainEntryName(newName)) BrowserDisk::Fail("\"" + newName + "\" cannot name a file");
  else if (newName[0] == '.') BrowserDisk::Fail("A name beginning with \".\" would hide the file from the browser and the game");
  else if (folder->HasFile(newName) || folder->HasChild(newName)) BrowserDisk::Fail("\"" + newName + "\" exists already in this folder");
  else return RenameSelected(*selected, *folder, newName);
  ReportFailure("\"" + selected->name + "\" keeps its name");
  return false;
}

bool RenameSelected(FileEntry& selected, FolderNode& folder, const std::string& newName) {
  const std::string oldPath = folder.path + "\\" + selected.name;
  std::vector<std::string> referring;
  if (!ReferencesAllowMove(oldPath, referring) || !BrowserDisk::Rename(oldPath, folder.path + "\\" + newName)) {
    ReportFailure("\"" + selected.name + "\" keeps its name");
    return false;
  }
  SceneChanges::PathMoved(oldPath, folder.path + "\\" + newName);
  FollowReferences(referring, oldPath, folder.path + "\\" + newName);
  selected.SetFile(newName, folder.path);
  // The selection is a name, so it has to change with the entry or SelectedFile would find
  // nothing.
  selectedFileName = newName;
  return true;
}

void CopyDroppedFileAnyway() {
  FolderNode* folder = CurrentFolder();
  // Takes its path and name from the globals, since it also serves as the callback of a question
  // and gets no arguments. A name the folder already holds is passed over without a message.
  if (!folder->HasFile(DroppedFileName) && !CopyFileIn(DroppedFilePath, DroppedFileName, *folder))
    ReportFailure("\"" + DroppedFileName + "\" was not copied in");
}

void CopyDroppedFile(const char* path) {
  if (!path) return;
  DroppedFilePath = path;
  DroppedFileName = DroppedFileNameOf(DroppedFilePath);
  // A path that ends in a separator gives no name, and a name as long as the path means there was
  // no separator. Both are ignored; "/tmp/a.dds" gives "a.dds", 5 characters of 10, and goes on.
  if (DroppedFileName.empty() || DroppedFileName.size() == DroppedFilePath.size()) return;
  const std::string& p = DroppedFilePath;
  const std::string ending = p.size() > 4 ? p.substr(p.size() - 4) : std::string();
  if (ending == ".mp3" || ending == ".png" || ending == ".jpg") {
    AskChoice("Choice", "mp3, png and jpg are not supported. Do you want to copy anyway?",
              CopyDroppedFileAnyway);
    return;
  }
  CopyDroppedFileAnyway();
}

}  // namespace FileManager

void AskToOverwritePrefab(GameObject* object, const FileEntry& entry) {
  // The question keeps its own copy of the entry, as the list it came from may be read again
  // before the answer.
  if (!object) return;
  // A drop that missed the empty space beside the file would replace a prefab every scene uses.
  AskChoice("Overwrite prefab",
            "Replace the prefab \"" + entry.name + "\" with the object \"" + object->name +
                "\"?\nIts file is written at once; Edit > Undo does not bring the old one back.",
            [object, entry] { OverwritePrefabFromObject(object, entry); }, nullptr, true);
}

void OverwritePrefabFromObject(GameObject* object, const FileEntry& entry) {
  if (!object) return;
  Prefab* prefab = GameObjectUtility::GetPrefab(entry.path);
  if (!prefab) return;
  // Checked before anything is copied or replaced, so a refusal has nothing to undo.
  if (const std::string unwritable = SceneChanges::UnwritableValue(*object); !unwritable.empty()) {
    const std::string message = "The prefab \"" + entry.name + "\" was not overwritten: a text of " + unwritable +
                                " begins with \"$\" or \"~\", which would break the file.";
    LogDebugConsole(message);
    ShowEditorError("File browser", message, "OK");
    return;
  }
  auto* copy = new GameObject(*object, true, false);
  // The copy becomes the root of the prefab, so it may not keep a parent in the scene.
  copy->transform.parent = nullptr;
  RenderManager::RemoveHierarchy(&copy->transform);
  // The old root and count are held until the file is written. A failed save puts both back and
  // deletes the copy, a good one deletes the old tree, so exactly one of the two trees goes.
  GameObject* previous = prefab->root;
  const uint64_t previousTotal = prefab->totalObjects;
  prefab->root = copy;
  if (!prefab->Save()) {
    // The prefab stays what its file holds.
    prefab->root = previous;
    prefab->totalObjects = previousTotal;
    GameObject::DeleteTree(copy);
    const std::string message = "The prefab \"" + entry.name + "\" could not be written and keeps its contents";
    LogDebugConsole(message);
    ShowEditorError("File browser", message, "OK");
    return;
  }
  GameObject::DeleteTree(previous);
}

FolderViewWindow::FolderViewWindow() : EditorWindow("Folderview", true, true, kDockedWindowFlags) {
  FolderManager::Load(config.resourceFolder);
  SelectFolder(&RootFolder);
}

FolderViewWindow::~FolderViewWindow() {
  FolderManager::Clear();
  selectedFileName.clear();
}

namespace {

float diskLookTimer = 0.0f;

// Writes the tree as one text, depth first, for comparing two trees. Folders end in a separator,
// so a file replaced by a folder of the same name shows, and so does an empty folder. The order of
// entries counts as well.
void ListNames(const FolderNode& folder, std::string& names) {
  for (const FileEntry& entry : folder.files) names += entry.path + "\n";
  for (const FolderNode& child : folder.children) {
    names += child.path + "\\\n";
    ListNames(child, names);
  }
}

}  // namespace

bool FolderManager::FollowDisk() {
  if (RootFolder.path.empty()) return false;
  FolderNode onDisk;
  onDisk.name = onDisk.path = RootFolder.path;
  // The disk is listed into a node of its own, and the shown tree is reloaded only if the two
  // differ: a reload at every look would drop the selection and clear the search text.
  Scan(RootFolder.path, onDisk);
  std::string now, shown;
  ListNames(onDisk, now);
  ListNames(RootFolder, shown);
  if (now == shown) return false;
  // What the views hold (folder, file, clipboard) stays where it still exists.
  const std::string file = selectedFileName;
  const BrowserClipboard clipboard = FileClipboard;
  Refresh();
  // Refresh has emptied the clipboard. It holds only paths and names, so putting it back is
  // harmless when the file is gone: the lookup then finds none.
  FileClipboard = clipboard;
  if (FileEntry* entry = CurrentFolder()->FindFile(file)) SelectFile(entry);
  return true;
}

void FolderViewWindow::Update() {
  FileClickTimer += fixedDeltaTime;
  ReadViewInput(FolderViewInput);
  // The browser follows the disk (a scene saved as a new file, a file copied in from outside),
  // looked at once a second and never in the middle of a rename.
  diskLookTimer += fixedDeltaTime;
  // During a rename the timer is not reset, so the look at the disk comes with the first update
  // after it ends.
  if (diskLookTimer < 1.0f || FileClipboard.mode == BrowserRename || !FileRenameDone) return;
  diskLookTimer = 0.0f;
  FolderManager::FollowDisk();
}

void FolderViewWindow::Draw() {
  if (ImGui::Button("Refresh")) FolderManager::Refresh();
  DrawFolderNode(RootFolder);
  DrawFolderMenu();
  if (ImGui::IsWindowFocused() && inputHasFocus && CtrlHeldInBoth()) {
    if (KeyPressed('C')) {
      ClipFolder(BrowserCopy);
    } else if (KeyPressed('V')) {
      if (ClipboardHoldsFile()) FileManager::DoFileAction(3);
      else FolderManager::DoFolderAction(3);
    } else if (KeyPressed('X')) {
      ClipFolder(BrowserCut);
    } else if (KeyPressed('R')) {
      FolderManager::Refresh();
    }
  }
  // The tree walk is over, so the paste may change the children vectors. It reads the clipboard
  // that the drop filled.
  if (PendingFolderDrop == 0) FolderManager::DoFolderAction(3);
  else if (PendingFolderDrop == 1) FileManager::DoFileAction(3);
  PendingFolderDrop = 2;
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 100.0f);
  // Last, because the tree nodes and name fields drawn above still read the releases.
  ClearReleases(FolderViewInput);
}

FileViewWindow::FileViewWindow() : EditorWindow("Fileview", true, true, kDockedWindowFlags) {}

void FileViewWindow::Update() { ReadViewInput(FileViewInput); }

void FileViewWindow::Draw() {
  ImGui::Text("Search:");
  ImGui::SameLine();
  fileSearchFilter.Draw("##FileSearch");
  if (ImGui::IsItemActive()) guiItemActive = true;
  // The grid comes before the menu and the shortcuts, so what they add, sort or remove cannot
  // disturb its loop.
  DrawFileGrid(*CurrentFolder());
  DrawFileMenu();
  if (ImGui::IsWindowFocused() && inputHasFocus && ImGui::GetIO().KeyCtrl) {
    if (KeyPressed('C') && SelectedFile()) FileManager::DoFileAction(1);
    else if (KeyPressed('V') && ClipboardHoldsFile()) FileManager::DoFileAction(3);
    else if (KeyPressed('X') && SelectedFile()) FileManager::DoFileAction(2);
  }
  ClearReleases(FileViewInput);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 100.0f);
}
