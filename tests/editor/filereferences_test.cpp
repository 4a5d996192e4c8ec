#include "editor/filereferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/editorwindow.h"
#include "editor/fileentry.h"
#include "editor/fileviews.h"
#include "system/debugconsole.h"
#include "objects/scene.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/programstate.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(FileReferences, ALineNamesAPathOnlyAsAWholeValue) {
  const std::string from = "Resource Files\\Textures\\a.dds";
  const std::string to = "Resource Files\\Textures\\b.dds";
  struct Case {
    std::string line, moved;
  } cases[] = {{from, to},
               {from + "\r", to + "\r"},
               {"  texture = " + from, "  texture = " + to},
               {from + "x", from + "x"},           // another file whose name begins the same
               {"X" + from, "X" + from},
               {"None", "None"}};
  for (const Case& c : cases) EXPECT_EQ(FileReferences::MovedLine(c.line, from, to), c.moved) << c.line;
  // A folder: what lies below it follows.
  EXPECT_EQ(FileReferences::MovedLine(from, "Resource Files\\Textures", "Resource Files\\Art"),
            "Resource Files\\Art\\a.dds");
}

// On a copy of the shipped resources in the test's own folder: a texture, a prefab and a scene
// renamed in the browser, and a folder moved, take every reference along; the scenes load with no
// missing file reported.
TEST(FileReferences, RenamesInTheBrowserKeepEveryReferenceAndTheScenesLoadClean) {
  const fs::path previous = fs::current_path();
  const std::string work = MakeTestSubfolder() + "/work";
  fs::create_directories(work);
  fs::copy(previous / "Resource Files", work + "/Resource Files", fs::copy_options::recursive);
  fs::current_path(work);
  EditorErrorModalWindow error;
  ErrorModal = &error;
  const ProgramStateId stateBefore = nextState;
  FolderManager::Clear();
  FolderManager::Load("Resource Files");

  const std::string texture = "Resource Files\\Textures\\Backgrounds\\forest_far.dds";
  const std::string prefab = "Resource Files\\Prefabs\\UI\\ChargeIcon.pfb";
  const std::string scene = "Resource Files\\Scenes\\Hollow.scn";
  const auto namingTexture = FileReferences::FilesNaming(texture);
  const auto namingPrefab = FileReferences::FilesNaming(prefab);
  const auto namingScene = FileReferences::FilesNaming(scene);
  ASSERT_GE(namingTexture.size(), 5u);
  ASSERT_GE(namingPrefab.size(), 2u);
  ASSERT_EQ(namingScene, std::vector<std::string>{"Resource Files\\Config\\SceneConfig.ini"});

  auto rename = [](const std::string& folder, const std::string& name, const std::string& newName) {
    SelectFolder(RootFolder.FindByPath(folder));
    SelectFile(CurrentFolder()->FindFile(name));
    return FileManager::ApplyRename(newName);
  };
  EXPECT_TRUE(rename("Resource Files\\Textures\\Backgrounds", "forest_far.dds", "forest_distant.dds"));
  EXPECT_TRUE(rename("Resource Files\\Prefabs\\UI", "ChargeIcon.pfb", "ChargeBadge.pfb"));
  EXPECT_TRUE(rename("Resource Files\\Scenes", "Hollow.scn", "Hollows.scn"));
  EXPECT_FALSE(error.isOpen_) << error.message_;
  EXPECT_TRUE(FileReferences::FilesNaming(texture).empty());
  EXPECT_TRUE(FileReferences::FilesNaming(prefab).empty());
  EXPECT_TRUE(FileReferences::FilesNaming(scene).empty());
  // The same files (Hollow among them under its new name) name the new paths.
  EXPECT_EQ(FileReferences::FilesNaming("Resource Files\\Textures\\Backgrounds\\forest_distant.dds").size(),
            namingTexture.size());
  EXPECT_EQ(FileReferences::FilesNaming("Resource Files\\Prefabs\\UI\\ChargeBadge.pfb").size(), namingPrefab.size());
  EXPECT_NE(Read("Resource Files/Config/SceneConfig.ini").find("Resource Files\\Scenes\\Hollows.scn\r\n"),
            std::string::npos);

  // A folder rename takes everything below it along.
  EXPECT_TRUE(FolderManager::ApplyFolderRename("Resource Files\\Textures\\Backgrounds", "Skies"));
  EXPECT_TRUE(FileReferences::FilesNaming("Resource Files\\Textures\\Backgrounds").empty());

  // A file that names it and cannot be written: refused, and the refusal names it.
  const std::string locked = "Resource Files\\Scenes\\Forest.scn";
  fs::permissions(Platform::NativePath(locked), fs::perms::owner_read);
  EXPECT_FALSE(rename("Resource Files\\Textures\\Skies", "forest_distant.dds", "forest_x.dds"));
  EXPECT_TRUE(error.isOpen_);
  EXPECT_NE(error.message_.find(locked), std::string::npos) << error.message_;
  EXPECT_TRUE(fs::exists("Resource Files/Textures/Skies/forest_distant.dds"));
  fs::permissions(Platform::NativePath(locked), fs::perms::owner_read | fs::perms::owner_write);

  for (const std::string& path : {std::string("Resource Files\\Scenes\\Hollows.scn"), locked,
                                  std::string("Resource Files\\Scenes\\Rootway.scn")}) {
    std::string text;
    ASSERT_TRUE(Platform::ReadFile(path, text)) << path;
    EXPECT_EQ(ReportMissingFiles(path, text), 0) << path;  // what the scene's load reports
  }
  // A reference to a file that is not there is reported as the scene loads.
  const size_t logged = debugConsoleLog.size();
  std::string text;
  ASSERT_TRUE(Platform::ReadFile("Resource Files\\Scenes\\Rootway.scn", text));
  EXPECT_GT(ReportMissingFiles("Rootway.scn", text + "Resource Files\\Textures\\gone.dds\n"), 0);
  EXPECT_GT(debugConsoleLog.size(), logged);

  FolderManager::Clear();
  ErrorModal = nullptr;
  nextState = stateBefore;
  fs::current_path(previous);
}

}  // namespace
