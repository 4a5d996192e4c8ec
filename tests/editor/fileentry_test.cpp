/*
 * Checks the file browser's naming rules in memory, then its actions on a scratch resource tree on
 * the disk. The disk tests work as a user would: select a folder or file, run a numbered action,
 * then compare the disk with the tree under RootFolder, since the two must agree after success and
 * after refusal alike. Selection, clipboard, tree and modal pointers are globals, so an action's
 * effect depends on the selection made just before it. Tree paths join names with a backslash and
 * the tests' own disk paths with a slash, so both forms of one place appear side by side.
 */
#include "editor/fileentry.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sys/resource.h>
#include <csignal>

#include "editor/browsertrash.h"
#include "editor/editorwindow.h"
#include "editor/fileviews.h"
#include "platform/files.h"
#include "support/headlessimgui.h"
#include "support/teststate.h"

namespace {

namespace fs = std::filesystem;

// The four characters include the dot, and case counts: ".DDS" is unknown although ".dds" is a
// texture, ".jpeg" is one character too long, and a name without a dot has no type.
TEST(FileEntryModel, TypeComesFromTheExactFourCharacterExtension) {
  struct Case {
    const char* name;
    FileType type;
  } cases[] = {{"Animator.cpp", FileType::Source}, {"a.txt", FileType::Text}, {"b.dds", FileType::Texture},
               {"c.scn", FileType::Scene},        {"d.sha", FileType::Shader}, {"e.mtl", FileType::Material},
               {"f.pfb", FileType::Prefab},       {"g.ogg", FileType::Sound}, {"h.ttf", FileType::Font},
               {"i.DDS", FileType::Unknown},      {"j.jpeg", FileType::Unknown}, {"noext", FileType::Unknown}};
  for (const Case& c : cases) EXPECT_EQ(FileTypeOfName(c.name), c.type) << c.name;
  // A texture is its own thumbnail, so its path comes back unchanged; a font gets a fixed picture
  // instead.
  EXPECT_EQ(ThumbnailPath(FileType::Texture, "X\\b.dds"), "X\\b.dds");
  EXPECT_EQ(ThumbnailPath(FileType::Font, "h.ttf"), "Resource Files\\EditorTextures\\unknownThumbnail.dds");
}

TEST(FileEntryModel, NamesSortIgnoringCaseAndCopiesGetNumberedNames) {
  // By raw bytes "abc" would come after "ABD", as small letters have higher codes than capitals.
  // Ignoring case, c against D decides it. In the next line the shorter name goes first when it is
  // the start of the longer one.
  EXPECT_TRUE(NameLessIgnoringCase("abc", "ABD"));
  EXPECT_TRUE(NameLessIgnoringCase("ab", "ABC"));
  EXPECT_FALSE(NameLessIgnoringCase("b", "A"));
  FolderNode folder("Textures", "Resource Files");
  EXPECT_EQ(folder.path, "Resource Files\\Textures");
  EXPECT_EQ(MakeUniqueCopyName(folder, "tex.dds"), "tex.dds");
  folder.AddFile("tex.dds");
  EXPECT_EQ(MakeUniqueCopyName(folder, "tex.dds"), "tex Copy 1.dds");
  folder.AddFile("tex Copy 1.dds");
  // The number goes up until the name is free: the plain name and "Copy 1" are taken, so 2 is
  // next. An existing "Copy 1" is not read as a number but treated as part of the name, hence the
  // doubled suffix below.
  EXPECT_EQ(MakeUniqueCopyName(folder, "tex.dds"), "tex Copy 2.dds");
  EXPECT_EQ(MakeUniqueCopyName(folder, "tex Copy 1.dds"), "tex Copy 1 Copy 1.dds");
  EXPECT_EQ(folder.files[0].path, "Resource Files\\Textures\\tex.dds");
}

// Both kinds of separator end the folder part. A path whose last part is ".." or empty gives an
// empty string, meaning there is no name to use.
TEST(FileEntryModel, DroppedPathsGiveOnlyPlainNames) {
  EXPECT_EQ(DroppedFileNameOf("/home/me/holiday.png"), "holiday.png");
  EXPECT_EQ(DroppedFileNameOf("C:\\Users\\me\\a.txt"), "a.txt");
  EXPECT_EQ(DroppedFileNameOf("/home/me/.."), "");
  EXPECT_EQ(DroppedFileNameOf("/home/me/"), "");
  // The 15 characters are cut to the first ten plus three dots, which drops the extension; the 9
  // of "short.txt" stay whole.
  EXPECT_EQ(ShortFileLabel("abcdefghijk.txt"), "abcdefghij...");
  EXPECT_EQ(ShortFileLabel("short.txt"), "short.txt");
}

// A scratch resource tree on the disk.
class FileBrowserDisk : public ::testing::Test {
 protected:
  // The files are written before Load, because the scan reads what is on the disk at that moment.
  // RootFolder is global, so it is cleared first in case something is left in it.
  void SetUp() override {
    base = MakeTestSubfolder();
    root = base + "/res";
    // Beside the resource folder: no browser action may touch it.
    Write(base + "/keep.txt", "KEEP");
    fs::create_directories(root + "/Textures/Sub");
    fs::create_directories(root + "/scenes");
    Write(root + "/Textures/a.dds", "A");
    Write(root + "/Textures/Sub/b.txt", "B");
    Write(root + "/scenes/one.scn", "S");
    Write(root + "/.hidden.txt", "H");
    FolderManager::Clear();
    FolderManager::Load(root);
  }
  // A test's local modal is already destroyed when this runs, so the global pointer to it is reset
  // before another test can use it.
  void TearDown() override {
    FolderManager::Clear();
    ErrorModal = nullptr;
    fs::remove_all(base);
  }
  // The temporary stream is closed at the end of the statement, so the text is on the disk when
  // the call returns. An existing file is replaced; a missing parent folder is not created.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  // A missing file reads as an empty string, so comparing with real content also proves that the
  // file exists.
  static std::string Read(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  bool OutsideSurvived() const { return Read(base + "/keep.txt") == "KEEP"; }
  // "Delete folder" or "Delete file" asks first; the test answers yes.
  static void DeleteAnsweringYes(bool folder) {
    EditorChoiceModalWindow choice;
    EditorChoiceModalWindow* previous = ChoiceModal;
    ChoiceModal = &choice;
    folder ? FolderManager::DoFolderAction(4) : FileManager::DoFileAction(4);
    ChoiceModal = previous;
    if (choice.isOpen_ && choice.onYes_) choice.onYes_();
  }
  std::string base;
  std::string root;
};

// Writes beyond a few bytes fail as on a full disk, for the life of one scope.
class FullDisk {
 public:
  // Lowers the process's limit on file size, so a write past it fails. The system would also send
  // SIGXFSZ, which ends the process by default, hence the ignored signal. Smaller files can still
  // be written.
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Just the soft limit is lowered. The hard one stays, as an ordinary process could not raise
    // it again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back before the signal handler, so there is no moment with the low limit and
  // the default, deadly handler.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  // What the destructor puts back: the limits and the signal handler found on entry.
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(FileBrowserDisk, ScanBuildsTheSortedTreeWithLinkedParents) {
  ASSERT_EQ(RootFolder.children.size(), 2u);
  EXPECT_EQ(RootFolder.children[0].name, "scenes");  // before "Textures" ignoring case
  FolderNode* textures = RootFolder.FindByPath(root + "\\Textures");
  ASSERT_NE(textures, nullptr);
  // Folders are held by value in their parent's children, so a parent link is the address of a
  // node inside the tree. Such addresses can change when folders are added or removed, which is
  // why the tests look nodes up by path again.
  EXPECT_EQ(textures->parent, &RootFolder);
  EXPECT_TRUE(textures->HasFile("a.dds"));
  EXPECT_EQ(textures->children[0].parent, textures);
  EXPECT_TRUE(RootFolder.files.empty());  // the hidden file is skipped
}

TEST_F(FileBrowserDisk, FolderCopiesAreDeepAndRenamesKeepEveryPath) {
  FolderNode* textures = RootFolder.FindByPath(root + "\\Textures");
  FolderNode* scenes = RootFolder.FindByPath(root + "\\scenes");
  FolderManager::PasteFolderCopy(*textures, *scenes);
  EXPECT_TRUE(fs::exists(root + "/scenes/Textures/Sub/b.txt"));
  FolderNode* copy = RootFolder.FindByPath(root + "\\scenes\\Textures\\Sub");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->files[0].path, root + "\\scenes\\Textures\\Sub\\b.txt");
  // Both nodes are looked up anew because the first paste changed the tree. "Textures" is now
  // taken in scenes, so this copy becomes "Textures Copy 1".
  FolderManager::PasteFolderCopy(*RootFolder.FindByPath(root + "\\Textures"), *RootFolder.FindByPath(root + "\\scenes"));
  EXPECT_NE(RootFolder.FindByPath(root + "\\scenes\\Textures Copy 1"), nullptr);

  // Paths are stored as text in each node and file, so a rename has to rewrite those of everything
  // below it, not just the renamed folder's own.
  ASSERT_TRUE(RootFolder.FindByPath(root + "\\scenes\\Textures")->Rename("Art"));
  FolderNode* renamed = RootFolder.FindByPath(root + "\\scenes\\Art\\Sub");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->parentPath, root + "\\scenes\\Art");
  EXPECT_EQ(renamed->files[0].path, root + "\\scenes\\Art\\Sub\\b.txt");
  EXPECT_TRUE(fs::exists(root + "/scenes/Art/Sub/b.txt"));
  EXPECT_FALSE(RootFolder.FindByPath(root + "\\scenes\\Art")->Rename("../escape"));
}

TEST_F(FileBrowserDisk, FolderRenameRefusesNamesOutsideItsParentAndDeleteStaysInside) {
  EditorErrorModalWindow error;
  ErrorModal = &error;
  const std::string textures = root + "\\Textures";
  // Names that would climb or add a level, an empty one, one a sibling already has, one of 300
  // characters, beyond the 255 bytes common file systems take, and one with a line break.
  for (const std::string& bad : std::vector<std::string>{"..", ".", "a/b", "a\\b", "", "scenes", std::string(300, 'x'), "a\nb"}) {
    SCOPED_TRACE(bad);
    // Closed again for each name, so that an open window proves this refusal was shown and not an
    // earlier one.
    error.isOpen_ = false;
    EXPECT_FALSE(FolderManager::ApplyFolderRename(textures, bad));
    EXPECT_TRUE(error.isOpen_);  // the refusal is shown
    ASSERT_NE(RootFolder.FindByPath(textures), nullptr);
    EXPECT_EQ(RootFolder.children.size(), 2u);
    EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
  }
  // What the user would do next: delete "that" folder. Only it goes.
  SelectFolder(RootFolder.FindByPath(textures));
  // Had the tree taken ".." as the folder's name, this delete would aim at the folder that holds
  // the resource folder. It must hit just Textures.
  DeleteAnsweringYes(true);
  EXPECT_FALSE(fs::exists(root + "/Textures"));
  EXPECT_TRUE(fs::exists(root + "/scenes/one.scn"));
  EXPECT_TRUE(OutsideSurvived());
}

TEST_F(FileBrowserDisk, EveryDiskActionRefusesPathsThatResolveOutsideTheResourceFolder) {
  // A link inside the resource folder that leads out of it. Paths through it look right as text
  // and are told apart only by resolving them.
  fs::create_symlink(base, root + "/link");
  // A path that does not exist yet can be inside, or nothing new could be made. The root itself
  // counts as outside, directly or as "Textures\\..", so it cannot be removed. "res2" begins with
  // the same letters as "res" and would pass a plain comparison of text.
  struct Case {
    std::string path;
    bool inside;
  } cases[] = {{root + "\\Textures\\a.dds", true},  {root + "\\new", true},
               {root, false},                        {root + "\\..\\keep.txt", false},
               {root + "\\Textures\\..", false},     {root + "\\link\\keep.txt", false},
               {base + "/res2\\x", false},            {root + "\\Textures\\..\\..\\keep.txt", false}};
  for (const Case& c : cases) EXPECT_EQ(BrowserDisk::InsideRoot(c.path), c.inside) << c.path;
  const std::string outside = root + "\\..\\keep.txt";
  EXPECT_FALSE(BrowserDisk::RemoveFile(outside));
  EXPECT_FALSE(BrowserDisk::RemoveTree(root + "\\link\\keep.txt"));
  EXPECT_FALSE(BrowserDisk::RemoveTree(root + "\\Textures\\.."));
  // Rename has two ends to check: here the source lies outside, in the next call the target.
  EXPECT_FALSE(BrowserDisk::Rename(outside, root + "\\took.txt"));
  EXPECT_FALSE(BrowserDisk::Rename(root + "\\Textures\\a.dds", root + "\\..\\a.dds"));
  EXPECT_FALSE(BrowserDisk::CopyFile(root + "/Textures/a.dds", root + "\\..\\a.dds"));
  EXPECT_FALSE(BrowserDisk::MakeFolder(root + "\\..\\made"));
  EXPECT_FALSE(BrowserDisk::WriteNewFile(root + "\\..\\made.txt", "X"));
  EXPECT_TRUE(OutsideSurvived());
  EXPECT_FALSE(fs::exists(base + "/a.dds"));
  EXPECT_FALSE(fs::exists(base + "/made"));
  EXPECT_FALSE(fs::exists(base + "/made.txt"));
  EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
}

TEST_F(FileBrowserDisk, AFolderRenameTheDiskRefusesLeavesTheTreeAsItIs) {
  EditorErrorModalWindow error;
  ErrorModal = &error;
  // The tree has not seen this folder, so its own check for taken names cannot stop the rename;
  // the refusal has to come from the disk.
  fs::create_directories(root + "/Arrived");  // made since the last refresh
  Write(root + "/Arrived/theirs.txt", "T");
  EXPECT_FALSE(FolderManager::ApplyFolderRename(root + "\\Textures", "Arrived"));
  EXPECT_TRUE(error.isOpen_);
  EXPECT_NE(RootFolder.FindByPath(root + "\\Textures"), nullptr);
  // A refused rename does not rescan either, so the tree still does not list the new folder.
  EXPECT_EQ(RootFolder.FindByPath(root + "\\Arrived"), nullptr);
  EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  DeleteAnsweringYes(true);
  EXPECT_EQ(Read(root + "/Arrived/theirs.txt"), "T");
}

TEST_F(FileBrowserDisk, ACutIsPastedOnlyWhenTheWholeCopyArrivedAndTheSourceStaysOtherwise) {
  EditorErrorModalWindow error;
  ErrorModal = &error;
  // A same-named file arrived in the target since the last refresh.
  Write(root + "/scenes/a.dds", "THEIRS");
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  SelectFile(CurrentFolder()->FindFile("a.dds"));
  // Action 2 cuts and 3 pastes, for files as for folders. The cut alone moves nothing; the paste
  // acts on the folder selected at that time.
  FileManager::DoFileAction(2);
  SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
  FileManager::DoFileAction(3);
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(Read(root + "/Textures/a.dds"), "A");
  EXPECT_EQ(Read(root + "/scenes/a.dds"), "THEIRS");
  EXPECT_TRUE(RootFolder.FindByPath(root + "\\Textures")->HasFile("a.dds"));
  EXPECT_FALSE(CurrentFolder()->HasFile("a.dds"));

  // A big scene into a folder that takes only a few bytes: no 0-byte copy, the original stays.
  const std::string big(270 * 1024, 'S');
  Write(root + "/Textures/big.scn", big);
  // Loaded again because big.scn was written behind the tree's back and could not be selected
  // otherwise.
  FolderManager::Clear();
  FolderManager::Load(root);
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "folder" : "file");
    error.isOpen_ = false;
    SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
    if (folder) {
      FolderManager::DoFolderAction(2);
    } else {
      SelectFile(CurrentFolder()->FindFile("big.scn"));
      FileManager::DoFileAction(2);
    }
    SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
    {
      // The limit covers the paste alone and is lifted at the closing brace, before the checks.
      FullDisk full(1024);
      folder ? FolderManager::DoFolderAction(3) : FileManager::DoFileAction(3);
    }
    EXPECT_TRUE(error.isOpen_);
    EXPECT_EQ(Read(root + "/Textures/big.scn"), big);
    EXPECT_FALSE(fs::exists(root + "/scenes/big.scn"));
    // Cutting the folder must also leave no half-filled copy behind, neither on the disk nor in
    // the tree.
    EXPECT_FALSE(fs::exists(root + "/scenes/Textures"));
    EXPECT_NE(RootFolder.FindByPath(root + "\\Textures"), nullptr);
    EXPECT_EQ(RootFolder.FindByPath(root + "\\scenes\\Textures"), nullptr);
    EXPECT_FALSE(CurrentFolder()->HasFile("big.scn"));
  }
  EXPECT_TRUE(OutsideSurvived());
}

TEST_F(FileBrowserDisk, NewFilesAndFoldersThatCannotBeWrittenAreReportedAndNotListed) {
  EditorErrorModalWindow error;
  ErrorModal = &error;
  SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
  {
    // Eight bytes are too few for the material and the prefab that actions 7 and 8 write, while
    // the empty text file of action 6 needs none. The failures thus come from the content, not
    // from the folder.
    FullDisk full(8);
    for (int action : {7, 8}) {
      SCOPED_TRACE(action);
      error.isOpen_ = false;
      FileManager::DoFileAction(action);
      EXPECT_TRUE(error.isOpen_);
      // A file that could not be written must not end up selected, as the views would then show
      // something that does not exist.
      EXPECT_EQ(SelectedFile(), nullptr);
    }
    FileManager::DoFileAction(6);  // an empty text file fits; it shows once it exists
  }
  EXPECT_NE(SelectedFile(), nullptr);
  EXPECT_TRUE(fs::exists(root + "/scenes/newfile.txt"));
  EXPECT_FALSE(fs::exists(root + "/scenes/New Material.mtl"));
  EXPECT_FALSE(fs::exists(root + "/scenes/New Prefab.pfb"));
  EXPECT_FALSE(CurrentFolder()->HasFile("New Material.mtl"));

  // The folder went away on the disk (a file took its place): nothing can be made in it.
  fs::remove_all(root + "/Textures");
  Write(root + "/Textures", "now a file");
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  const size_t files = CurrentFolder()->files.size();
  const size_t folders = CurrentFolder()->children.size();
  error.isOpen_ = false;
  FileManager::DoFileAction(6);
  EXPECT_TRUE(error.isOpen_);
  error.isOpen_ = false;
  FolderManager::DoFolderAction(0);
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(CurrentFolder()->files.size(), files);
  EXPECT_EQ(CurrentFolder()->children.size(), folders);
  EXPECT_TRUE(OutsideSurvived());
}

TEST_F(FileBrowserDisk, CopiedInFilesNeverOverwriteAndCreatedFilesGetUniqueNames) {
  FolderNode* textures = RootFolder.FindByPath(root + "\\Textures");
  // The source lies in the resource folder but was written after the scan, so the tree does not
  // know it. Its own name plays no part; the second argument names the copy.
  const std::string outside = root + "/outside.dds";
  Write(outside, "NEW");
  FileEntry* copied = FileManager::CopyFileIn(outside, "a.dds", *textures);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name, "a Copy 1.dds");
  std::ifstream original(root + "/Textures/a.dds");
  std::string text;
  original >> text;
  EXPECT_EQ(text, "A");
  // A name with a separator is refused with null rather than cut down to its last part.
  EXPECT_EQ(FileManager::CopyFileIn(outside, "../a.dds", *textures), nullptr);

  FileEntry* first = FileManager::CreateTextFile(*textures);
  // The name is checked before the second file is created, because adding to the folder's list may
  // move the entries this pointer refers to.
  EXPECT_EQ(first->name, "newfile.txt");
  FileEntry* second = FileManager::CreateTextFile(*textures);
  EXPECT_EQ(second->name, "newfile Copy 1.txt");
  EXPECT_TRUE(fs::exists(root + "/Textures/newfile Copy 1.txt"));
  EXPECT_EQ(textures->files.back().name, "newfile Copy 1.txt");  // appended, not sorted

  // Removes both the entry and the file on the disk, as the next two checks show.
  textures->DeleteFile("newfile.txt");
  EXPECT_FALSE(textures->HasFile("newfile.txt"));
  EXPECT_FALSE(fs::exists(root + "/Textures/newfile.txt"));
}

// A link of the new file's name made after the last scan (the browser does not know it) is never
// written through, dangling or not; the write is refused with a message and the target untouched.
TEST_F(FileBrowserDisk, NewFilesNeverWriteThroughALinkThatAppearedAfterTheScan) {
  FolderNode* textures = RootFolder.FindByPath(root + "\\Textures");
  // Never created, so the links dangle. A plain write through one would create this file, which
  // makes its absence the proof.
  const std::string aim = base + "/aim.txt";
  // The three creators share one signature, so one loop covers them, each with the name it gives
  // its first file.
  const struct {
    const char* name;
    FileEntry* (*create)(FolderNode&);
  } cases[] = {{"newfile.txt", FileManager::CreateTextFile},
               {"New Material.mtl", FileManager::CreateMaterialFile},
               {"New Prefab.pfb", FileManager::CreatePrefabFile}};
  for (const auto& c : cases) {
    fs::create_symlink(aim, root + "/Textures/" + c.name);
    EXPECT_EQ(c.create(*textures), nullptr) << c.name;
    EXPECT_FALSE(fs::exists(aim)) << c.name;
    EXPECT_TRUE(fs::is_symlink(root + "/Textures/" + c.name)) << c.name;
  }
  EXPECT_TRUE(OutsideSurvived());
  // A refused write must also clear up after itself: no file with the temporary save marker may be
  // left beside the link.
  for (const auto& entry : fs::directory_iterator(root + "/Textures"))
    EXPECT_EQ(entry.path().filename().string().find(".tamsel-save-"), std::string::npos) << entry.path();
}

TEST_F(FileBrowserDisk, ViewActionsMoveFilesAndFoldersAndKeepTheViewsPointersValid) {
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  SelectFile(CurrentFolder()->FindFile("a.dds"));
  FileManager::DoFileAction(2);  // cut
  SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
  FileManager::DoFileAction(3);  // paste moves it
  EXPECT_TRUE(fs::exists(root + "/scenes/a.dds"));
  EXPECT_FALSE(fs::exists(root + "/Textures/a.dds"));
  // A finished move empties the clipboard, or a second paste would look for a source that is gone.
  EXPECT_EQ(FileClipboard.mode, BrowserNone);

  // A folder cannot be pasted into itself or its parent; elsewhere a cut folder moves.
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  // Copy, then paste into the folder itself, must do nothing, or the copy would contain itself.
  // The cut that follows replaces the copy on the clipboard.
  FolderManager::DoFolderAction(1);
  FolderManager::DoFolderAction(3);
  FolderManager::DoFolderAction(2);
  SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
  FolderManager::DoFolderAction(3);
  EXPECT_TRUE(fs::exists(root + "/scenes/Textures/Sub/b.txt"));
  EXPECT_FALSE(fs::exists(root + "/Textures"));
  EXPECT_EQ(RootFolder.FindByPath(root + "\\Textures"), nullptr);
  // Moving Textures out of the root can shift its siblings in memory, yet the current folder must
  // still be scenes.
  EXPECT_EQ(CurrentFolder()->path, root + "\\scenes");

  // Deleting the current folder selects its parent; the root is never deleted.
  SelectFolder(RootFolder.FindByPath(root + "\\scenes\\Textures"));
  DeleteAnsweringYes(true);
  EXPECT_EQ(CurrentFolder()->path, root + "\\scenes");
  SelectFolder(&RootFolder);
  DeleteAnsweringYes(true);
  EXPECT_TRUE(fs::exists(root));
}

TEST_F(FileBrowserDisk, DesktopDropsAskForUnsupportedKindsAndSkipNamesTheFolderHas) {
  EditorChoiceModalWindow choice;
  ChoiceModal = &choice;
  SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
  const std::string desktop = root + "/desktop";
  fs::create_directories(desktop);
  Write(desktop + "/holiday.png", "P");
  Write(desktop + "/one.scn", "OTHER");
  // A name the folder already has is skipped without a numbered copy, unlike CopyFileIn. The "S"
  // read below shows the file was not replaced by "OTHER".
  FileManager::CopyDroppedFile((desktop + "/one.scn").c_str());  // the folder has one.scn already
  std::ifstream kept(root + "/scenes/one.scn");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "S");
  // ".png" is not a kind the browser supports, so the copy waits inside onYes_ and happens when
  // that is called.
  FileManager::CopyDroppedFile((desktop + "/holiday.png").c_str());
  EXPECT_TRUE(choice.isOpen_);
  EXPECT_FALSE(fs::exists(root + "/scenes/holiday.png"));
  // Checked first, since calling an empty std::function throws.
  ASSERT_TRUE(choice.onYes_);
  choice.onYes_();
  EXPECT_TRUE(fs::exists(root + "/scenes/holiday.png"));
  EXPECT_TRUE(CurrentFolder()->HasFile("holiday.png"));
  // The local modal ends with this test, and TearDown resets only ErrorModal.
  ChoiceModal = nullptr;
}

}  // namespace

namespace {

TEST_F(FileBrowserDisk, DeletesAskFirstAndGoToATrashTheScansSkipAndTheEditorRestoresFrom) {
  EditorChoiceModalWindow choice;
  EditorErrorModalWindow error;
  ChoiceModal = &choice;
  ErrorModal = &error;
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  SelectFile(CurrentFolder()->FindFile("a.dds"));
  FileManager::DoFileAction(4);
  EXPECT_TRUE(choice.isOpen_);  // asked, and nothing gone yet
  EXPECT_TRUE(choice.defaultNo_);
  EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
  // Calling onYes_ directly skips the window's own closing, so the flag is reset by hand. The open
  // window after the next action then belongs to a new question.
  choice.isOpen_ = false;
  choice.onYes_();
  EXPECT_FALSE(fs::exists(root + "/Textures/a.dds"));
  EXPECT_FALSE(CurrentFolder()->HasFile("a.dds"));
  FolderManager::DoFolderAction(4);  // the folder "Textures" itself, with Sub/b.txt
  ASSERT_TRUE(choice.isOpen_);
  choice.onYes_();
  EXPECT_FALSE(fs::exists(root + "/Textures"));
  // The deleted folder was the current one, so the selection moves up to its parent, here the
  // root.
  EXPECT_EQ(CurrentFolder(), &RootFolder);
  // Neither the browser's scan nor the game's sees the trash.
  FolderManager::Refresh();
  EXPECT_EQ(RootFolder.FindByPath(root + "\\" + BrowserTrash::kFolderName), nullptr);
  // Just scenes is left: Textures is deleted, and the trash folder is on the disk but not listed.
  ASSERT_EQ(RootFolder.children.size(), 1u);
  const std::vector<BrowserTrash::Item> items = BrowserTrash::List();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].originPath, root + "\\Textures");  // newest first
  EXPECT_EQ(items[1].originPath, root + "\\Textures\\a.dds");
  // The file first: its folder comes back around it; then the folder is refused, as a folder of
  // that name stands there again, and says so.
  EXPECT_TRUE(FolderManager::RestoreFromTrash(items[1].id));
  EXPECT_EQ(Read(root + "/Textures/a.dds"), "A");
  EXPECT_FALSE(error.isOpen_);
  // A refused restore keeps the item in the trash. That is why the same id works a few lines
  // later, once the folder in the way is removed.
  EXPECT_FALSE(FolderManager::RestoreFromTrash(items[0].id));
  EXPECT_TRUE(error.isOpen_);
  fs::remove_all(root + "/Textures");
  EXPECT_TRUE(FolderManager::RestoreFromTrash(items[0].id));
  EXPECT_EQ(Read(root + "/Textures/Sub/b.txt"), "B");
  EXPECT_NE(RootFolder.FindByPath(root + "\\Textures\\Sub"), nullptr);
  EXPECT_TRUE(BrowserTrash::List().empty());
  EXPECT_TRUE(OutsideSurvived());
  ChoiceModal = nullptr;
}

TEST_F(FileBrowserDisk, RenamesThatWouldHideOrCollideAreRefusedAndSaySo) {
  EditorErrorModalWindow error;
  ErrorModal = &error;
  // Scans skip names that begin with a dot, so the folder would vanish from the browser after such
  // a rename.
  EXPECT_FALSE(FolderManager::ApplyFolderRename(root + "\\Textures", ".Textures"));
  EXPECT_TRUE(error.isOpen_);
  EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
  Write(root + "/Textures/c.dds", "C");
  // c.dds was written directly to the disk; the refresh makes it known to the tree before the
  // rename tries to take its name.
  FolderManager::Refresh();
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  // A name another file has, a hidden name and the name of a subfolder: files and folders share
  // one set of names on the disk.
  for (const std::string name : {"c.dds", ".a.dds", "Sub"}) {
    SCOPED_TRACE(name);
    error.isOpen_ = false;
    SelectFile(CurrentFolder()->FindFile("a.dds"));
    EXPECT_FALSE(FileManager::ApplyRename(name));
    EXPECT_TRUE(error.isOpen_);
    EXPECT_EQ(Read(root + "/Textures/a.dds"), "A");
  }
  EXPECT_EQ(Read(root + "/Textures/c.dds"), "C");
}

TEST_F(FileBrowserDisk, TheBrowserFollowsTheDiskAndKeepsWhatTheViewsHold) {
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  SelectFile(CurrentFolder()->FindFile("a.dds"));
  FileManager::DoFileAction(1);  // copy
  // FollowDisk returns whether it found a change, so a call with nothing new gives false.
  EXPECT_FALSE(FolderManager::FollowDisk());  // nothing changed
  Write(root + "/scenes/two.scn", "S");  // saved as a new scene
  EXPECT_TRUE(FolderManager::FollowDisk());
  EXPECT_TRUE(RootFolder.FindByPath(root + "\\scenes")->HasFile("two.scn"));
  EXPECT_EQ(CurrentFolder()->path, root + "\\Textures");
  // Selection and clipboard are asked for again rather than kept as pointers, since the update may
  // have rebuilt the nodes. Both must lead to a.dds in the new tree.
  ASSERT_NE(SelectedFile(), nullptr);
  EXPECT_EQ(SelectedFile()->name, "a.dds");
  ASSERT_NE(ClipboardFile(), nullptr);
  EXPECT_EQ(ClipboardFile()->name, "a.dds");
}

}  // namespace

namespace {

// A file dragged from the file view and let go over an object target (as a prefab dropped into
// the hierarchy) leaves the file clipboard as it was: a later "Paste file" moves nothing.
// Driven by ImGui's own pointer input, frame by frame.
TEST_F(FileBrowserDisk, AFileDraggedOntoAnObjectTargetIsNotLeftOnTheClipboard) {
  CreateHeadlessImGuiContext();
  SelectFolder(RootFolder.FindByPath(root + "\\Textures"));
  // The clipboard is global, so a cut left by an earlier test would spoil the check at the end.
  FileClipboard = BrowserClipboard();
  FileClipboard.mode = BrowserNone;
  FileViewWindow view;
  bool delivered = false;
  // Draws one frame with the given pointer state. Input is set before NewFrame, which is where
  // ImGui reads it. Both windows get the same place in each frame, so the fixed pointer positions
  // below keep hitting the same items.
  auto frame = [&](ImVec2 pointer, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pointer;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 300));
    ImGui::Begin("Fileview");
    view.Draw();
    ImGui::End();
    ImGui::SetNextWindowPos(ImVec2(0, 400));
    ImGui::SetNextWindowSize(ImVec2(300, 150));
    ImGui::Begin("Hierarchy");
    ImGui::Button("Object", ImVec2(200, 60));
    if (ImGui::BeginDragDropTarget()) {
      // Without special flags ImGui hands over the payload just on release over the target, so
      // delivered turns true once and is not cleared by later frames.
      if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("FILE")) delivered = payload->IsDelivery();
      ImGui::EndDragDropTarget();
    }
    ImGui::End();
    ImGui::Render();
  };
  const ImVec2 icon(58, 90), target(100, 460);
  // Two frames with the button up let ImGui learn the windows and what lies under the pointer
  // before the press.
  frame(icon, false);
  frame(icon, false);
  frame(icon, true);
  // Moves from y 90 to 460 in six steps of about 62 pixels with the button held. The first step is
  // already far more than ImGui needs to start a drag.
  for (int i = 1; i <= 6; ++i) frame(ImVec2(icon.x, icon.y + (target.y - icon.y) * i / 6.0f), true);
  // One more frame on the target before letting go, so it is known as the drop target when the
  // release comes.
  frame(target, true);
  frame(target, false);
  frame(target, false);
  // This test made the context itself, and the fixture's TearDown does not destroy it.
  ImGui::DestroyContext();
  EXPECT_TRUE(delivered);  // the drag really went from the file to the target
  EXPECT_NE(FileClipboard.mode, BrowserCut);
  EXPECT_TRUE(fs::exists(root + "/Textures/a.dds"));
}

}  // namespace
