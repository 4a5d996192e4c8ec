#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/fontatlas.h"
#include "platform/files.h"
#include "system/resourcescan.h"

namespace {

std::string MakeTempDir() {
  char pattern[] = "/tmp/tamsel_scan_XXXXXX";
  return mkdtemp(pattern);
}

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
  const std::string root = Platform::WindowsPath(MakeTempDir()) + "\\Resource Files";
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

}  // namespace
