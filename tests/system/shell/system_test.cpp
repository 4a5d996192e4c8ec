#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <string>

#include "graphics/camera.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/config.h"
#include "system/errorlog.h"
#include "system/shell/system.h"

namespace {

// Each test runs in its own process under ctest, so changing the environment stays local.
TEST(DocumentsSetUp, CreatesDocumentsAndTamselInAnEmptyHome) {
  const std::string home = MakeTestSubfolder();
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, Platform::WindowsPath(home) + "\\Documents\\Tamsel");
  EXPECT_TRUE(Platform::DirectoryExists(home + "/Documents/Tamsel"));
  EXPECT_EQ(Platform::NativePath(MakeDocumentsPath("config.txt")),
            home + "/Documents/Tamsel/config.txt");
}

TEST(DocumentsSetUp, FallsBackToTheWorkingFolder) {
  const std::string file = MakeTestSubfolder() + "/not-a-folder";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(file, ""));
  setenv("XDG_DOCUMENTS_DIR", file.c_str(), 1);  // Tamsel cannot be made inside a file
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, "");
  EXPECT_EQ(MakeDocumentsPath("ErrorLog.txt"), "ErrorLog.txt");

  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, "");
  EXPECT_TRUE(ShownMessages().empty()) << "the working folder can be written";
}

// Nowhere to write: the player is told at start-up that progress will not be kept, naming both
// folders (root's permissions do not stop it, so the working folder is one nothing can be made in).
TEST(DocumentsSetUp, NoWritableFolderIsShownInAMessageBox) {
  const std::string file = MakeTestSubfolder() + "/not-a-folder";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(file, ""));
  setenv("XDG_DOCUMENTS_DIR", file.c_str(), 1);
  ASSERT_EQ(chdir("/proc"), 0);  // the test state puts the working folder back
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, "");
  ASSERT_EQ(ShownMessages().size(), 1u);
  const std::string& text = ShownMessages()[0].text;
  EXPECT_EQ(ShownMessages()[0].title, "Tamsel: progress will not be saved");
  EXPECT_NE(text.find(file + "/Tamsel cannot be written"), std::string::npos) << text;
  EXPECT_NE(text.find("nor can the working folder /proc"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST(CameraSetUp, TakesPositionZoomAndRollFromTheConfiguration) {
  config = Config{};
  config.cameraPosition = {1.5f, -2.75f, 5.0f};
  config.cameraZoom = 2.0f;
  config.cameraRoll = 0.0f;
  SetUpCameraFromConfig();
  EXPECT_FLOAT_EQ(Camera::position.x, 1.5f);
  EXPECT_FLOAT_EQ(Camera::position.y, -2.75f);
  EXPECT_FLOAT_EQ(Camera::position.z, 5.0f);
  EXPECT_EQ(Camera::pixelPosition.x, 1);   // toward zero
  EXPECT_EQ(Camera::pixelPosition.y, -2);
  EXPECT_FLOAT_EQ(Camera::zoom, 2.0f);
  // The projection halves the 1280 x 720 view at zoom 2: x scale 2 / 640.
  EXPECT_NEAR(ProjectionMatrix.m[0][0], 2.0f / 640.0f, 1e-7f);

  config.cameraPosition = {1e20f, -1e20f, 0.0f};  // beyond int range: saturates
  SetUpCameraFromConfig();
  EXPECT_GT(Camera::pixelPosition.x, 2000000000);
  EXPECT_LT(Camera::pixelPosition.y, -2000000000);
  config = Config{};
}

}  // namespace
