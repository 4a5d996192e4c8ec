#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fontatlas.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/resourcescan.h"
#include "system/shell/startupwork.h"

namespace {

class StartupWorkTest : public testing::Test {
 protected:
  void SetUp() override {
    Clear();
    root = MakeTestSubfolder();
    for (const char* file : {"/a.dds", "/b.scn", "/c.ogg", "/Fonts/Roboto-Medium.ttf"}) {
      std::filesystem::create_directories(std::filesystem::path(root + file).parent_path());
    }
    for (const char* file : {"/a.dds", "/b.scn", "/c.ogg"}) {
      ASSERT_TRUE(Platform::WriteTextFileAtomic(root + file, ""));
    }
    std::filesystem::copy_file("Resource Files/Fonts/Roboto-Medium.ttf", root + "/Fonts/Roboto-Medium.ttf");
  }
  void TearDown() override { Clear(); }
  // The scan's lists and the fonts it registered, which the next start-up would load.
  static void Clear() {
    for (auto* list : {&textureFiles, &materialFiles, &shaderFiles, &sceneFiles, &prefabFiles, &soundFiles}) {
      list->clear();
    }
    FontPaths.clear();
    FontNames.clear();
  }
  static std::vector<std::string> Found() {
    std::vector<std::string> found = textureFiles;
    found.insert(found.end(), sceneFiles.begin(), sceneFiles.end());
    found.insert(found.end(), soundFiles.begin(), soundFiles.end());
    found.insert(found.end(), FontPaths.begin(), FontPaths.end());
    return found;
  }
  std::string root;
};

// The worker finds what the main thread's scan finds and renders the fonts it registers, ready
// for the upload; without a start, Finish does both on the calling thread.
TEST_F(StartupWorkTest, TheWorkerScansAndRendersTheFontsAsTheMainThreadWould) {
  const std::string folder = Platform::WindowsPath(root);
  {
    StartupWork onMain;
    ASSERT_EQ(onMain.Finish(folder), ResourceScanResult::Complete);
    ASSERT_EQ(onMain.Fonts().fonts.size(), 1u);
  }
  const std::vector<std::string> onMainFound = Found();
  ASSERT_EQ(onMainFound.size(), 4u);
  Clear();
  StartupWork work;
  work.Start(folder);
  ASSERT_EQ(work.Finish(folder), ResourceScanResult::Complete);
  EXPECT_EQ(Found(), onMainFound);
  const RenderedFonts& rendered = work.Fonts();
  EXPECT_TRUE(rendered.ok);
  ASSERT_EQ(rendered.fonts.size(), 1u);
  EXPECT_EQ(rendered.fonts[0].name, "Roboto-Medium");
  EXPECT_GT(rendered.fonts[0].atlas.width, 0);
  EXPECT_GT(rendered.fonts[0].atlas.lineHeight, 0);
  EXPECT_GT(rendered.fonts[0].cells.size(), 90u);
  EXPECT_TRUE(rendered.fonts[0].atlas.glyphs.count('A'));
}

// A font that cannot be opened stops the rendering with its name, as the start-up's check says.
TEST_F(StartupWorkTest, AFontThatCannotBeOpenedIsNamed) {
  ASSERT_TRUE(Platform::WriteTextFileAtomic(root + "/Fonts/Broken.ttf", "not a font"));
  StartupWork work;
  work.Start(Platform::WindowsPath(root));
  ASSERT_EQ(work.Finish(Platform::WindowsPath(root)), ResourceScanResult::Complete);
  EXPECT_FALSE(work.Fonts().ok);
  EXPECT_NE(work.Fonts().error.find("Broken.ttf"), std::string::npos) << work.Fonts().error;
}

}  // namespace
