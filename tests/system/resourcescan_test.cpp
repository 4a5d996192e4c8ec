#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/fontatlas.h"
#include "system/debugconsole.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/resourcescan.h"

namespace {

void Touch(const std::string& windowsPath) {
  ASSERT_TRUE(Platform::WriteTextFileAtomic(windowsPath, "")) << windowsPath;
}

void ClearLists() {
  for (auto* list : {&textureFiles, &materialFiles, &shaderFiles, &sceneFiles, &prefabFiles,
                     &soundFiles}) {
    list->clear();
  }
  // The scan registers the fonts it finds; a temporary font left registered would be loaded by
  // the next start-up in this process, long after its folder is gone.
  FontPaths.clear();
  FontNames.clear();
}

struct ListsClearedAfterwards {
  ~ListsClearedAfterwards() { ClearLists(); }
};

TEST(ResourceScan, SortsPathsByExtensionInNameOrderWithWindowsSpelling) {
  ClearLists();
  ListsClearedAfterwards cleared;
  const std::string root = Platform::WindowsPath(MakeTestSubfolder()) + "\\Resource Files";
  for (const char* folder : {"", "\\Textures", "\\Sounds", "\\Shaders", "\\Scenes", "\\Prefabs",
                             "\\Materials", "\\Fonts"}) {
    ASSERT_TRUE(Platform::CreateDirectory(root + folder));
  }
  // Created out of order: the scan must not depend on the file system's order.
  Touch(root + "\\Textures\\zeta.dds");
  Touch(root + "\\Textures\\alpha.dds");
  Touch(root + "\\Textures\\Beta.dds");
  Touch(root + "\\Sounds\\L_wind.ogg");
  Touch(root + "\\Sounds\\jump.ogg");
  Touch(root + "\\Sounds\\LOUD.OGG");         // capitals: ignored
  Touch(root + "\\Shaders\\a.sha");           // five characters: a file
  Touch(root + "\\Shaders\\b.sh");            // four characters: taken for a folder
  Touch(root + "\\Scenes\\Level1.scn");
  Touch(root + "\\Prefabs\\Player.pfb");
  Touch(root + "\\Prefabs\\Player.pfb.bak");  // last extension not in the table
  Touch(root + "\\Materials\\Default.mtl");
  Touch(root + "\\Fonts\\Sans.ttf");
  Touch(root + "\\README");                   // no dot: taken for a folder, finds nothing

  Platform::CreateDirectory(root + "\\abcd");          // four letters, no dot: entered
  Touch(root + "\\abcd\\inner.dds");
  Platform::CreateDirectory(root + "\\old.textures");  // dot and long enough: not entered
  Touch(root + "\\old.textures\\hidden.dds");
  Platform::CreateDirectory(root + "\\.git");          // dot names are skipped
  Touch(root + "\\.git\\ignored.dds");
  Touch(root + "\\.top.dds");

  ScanResourceFiles(root);

  const std::vector<std::string> textures = {root + "\\Textures\\Beta.dds",
                                             root + "\\Textures\\alpha.dds",
                                             root + "\\Textures\\zeta.dds",
                                             root + "\\abcd\\inner.dds"};
  // Byte order within each folder: "Beta" before "alpha", "Textures" before "abcd".
  EXPECT_EQ(textureFiles, textures);
  EXPECT_EQ(soundFiles, (std::vector<std::string>{root + "\\Sounds\\L_wind.ogg",
                                                  root + "\\Sounds\\jump.ogg"}));
  EXPECT_EQ(shaderFiles, std::vector<std::string>{root + "\\Shaders\\a.sha"});
  EXPECT_EQ(sceneFiles, std::vector<std::string>{root + "\\Scenes\\Level1.scn"});
  EXPECT_EQ(prefabFiles, std::vector<std::string>{root + "\\Prefabs\\Player.pfb"});
  EXPECT_EQ(materialFiles, std::vector<std::string>{root + "\\Materials\\Default.mtl"});
}

TEST(ResourceScan, MissingFolderAddsNothing) {
  ClearLists();
  ListsClearedAfterwards cleared;
  ScanResourceFiles("\\tmp\\no such folder for tamsel");
  EXPECT_TRUE(textureFiles.empty());
  EXPECT_TRUE(soundFiles.empty());
}

bool Logged(const std::string& text) {
  for (const std::string& line : debugConsoleLog) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// Links to the folder itself and to its parent would loop for good if entered.
TEST(ResourceScan, LinksToFoldersAreReportedAndNotEntered) {
  ClearLists();
  debugConsoleLog.clear();
  const std::string top = MakeTestSubfolder();
  const std::string root = top + "/Res";
  ASSERT_TRUE(Platform::CreateDirectory(root));
  Touch(root + "/a.dds");
  ASSERT_EQ(symlink(root.c_str(), (root + "/self").c_str()), 0);
  ASSERT_EQ(symlink("..", (root + "/up").c_str()), 0);
  ASSERT_EQ(symlink((root + "/a.dds").c_str(), (root + "/linked.dds").c_str()), 0);

  const std::string windowsRoot = Platform::WindowsPath(root);
  EXPECT_EQ(ScanResourceFiles(windowsRoot), ResourceScanResult::Complete);
  // A link named like a file is listed as one; its loader reads what it points at.
  EXPECT_EQ(textureFiles, (std::vector<std::string>{windowsRoot + "\\a.dds",
                                                    windowsRoot + "\\linked.dds"}));
  EXPECT_TRUE(Logged("the link " + windowsRoot + "\\self is not followed"));
  EXPECT_TRUE(Logged("the link " + windowsRoot + "\\up is not followed"));
  debugConsoleLog.clear();
}

TEST(ResourceScan, StopsBeyondTheDepthBound) {
  ClearLists();
  std::string folder = MakeTestSubfolder();
  const std::string root = folder;
  for (int depth = 0; depth <= kMaxResourceScanDepth + 1; ++depth) {
    folder += "/deep";
    ASSERT_TRUE(Platform::CreateDirectory(folder));
  }
  EXPECT_EQ(ScanResourceFiles(root), ResourceScanResult::TooDeep);
}

TEST(ResourceScan, LeftoversOfInterruptedSavesAreDeleted) {
  ClearLists();
  const std::string root = MakeTestSubfolder();
  Touch(root + "/Level.scn");
  Touch(root + "/.Level.scn.tamsel-save-a1B2c3");
  Touch(root + "/.keep.tamsel-save");  // not of the save form: kept
  EXPECT_EQ(ScanResourceFiles(root), ResourceScanResult::Complete);
  EXPECT_EQ(sceneFiles.size(), 1u);
  EXPECT_FALSE(Platform::FileExists(root + "/.Level.scn.tamsel-save-a1B2c3"));
  EXPECT_TRUE(Platform::FileExists(root + "/.keep.tamsel-save"));
}

// A folder of 600 files (the scan looks for a quit every 256 entries) and a quit event waiting;
// empty when the event system did not start. The caller quits the event system.
std::string FolderOfFilesWithAQuitWaiting() {
  ClearLists();
  const std::string root = MakeTestSubfolder();
  for (int i = 0; i < 600; ++i) Touch(root + "/file" + std::to_string(1000 + i) + ".txt");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return "";
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  return SDL_PushEvent(&quit) == 1 ? root : "";
}

// SIGTERM and a closed window both arrive as SDL's quit event.
TEST(ResourceScan, StopsWhenAQuitIsWaiting) {
  const std::string root = FolderOfFilesWithAQuitWaiting();
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(ScanResourceFiles(root), ResourceScanResult::QuitRequested);
  SDL_FlushEvent(SDL_QUIT);
  EXPECT_EQ(ScanResourceFiles(root), ResourceScanResult::Complete);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// On the start-up's worker thread the scan looks at its stop flag, never at the window's events
// (only the main thread may pump them): a waiting quit is left to the main thread.
TEST(ResourceScan, AScanGivenAStopFlagObeysTheFlagAlone) {
  const std::string root = FolderOfFilesWithAQuitWaiting();
  ASSERT_FALSE(root.empty());
  std::atomic<bool> stop{false};
  EXPECT_EQ(ScanResourceFiles(root, &stop), ResourceScanResult::Complete);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
  SDL_FlushEvent(SDL_QUIT);
  stop = true;
  EXPECT_EQ(ScanResourceFiles(root, &stop), ResourceScanResult::QuitRequested);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(ResourceScan, RefusesTheRootTheHomeFolderAndWhatHoldsIt) {
  const char* savedHome = std::getenv("HOME");
  const std::string keptHome = savedHome ? savedHome : "";
  const std::string top = MakeTestSubfolder();
  ASSERT_TRUE(Platform::CreateDirectories(top + "/home/user/game/Resource Files"));
  setenv("HOME", (top + "/home/user").c_str(), 1);
  struct Case {
    std::string folder;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"/", "the root folder"},
      {"\\", "the root folder"},
      {top + "/home/user", "the home folder"},
      {top + "/home/user/game/..", "the home folder"},
      {top + "/home", "a folder holding the home folder"},
      {top, "a folder holding the home folder"},
      {top + "/home/user/game/Resource Files", ""},
      {top + "/home/user/game", ""},
      {top + "/no such folder", ""},  // reported as missing instead
  };
  for (const Case& c : cases) EXPECT_EQ(ResourceFolderRefusal(c.folder), c.refusal) << c.folder;
  if (savedHome) {
    setenv("HOME", keptHome.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace
