/*
 * Tests where SetUpDocumentsFolder puts the program's files, judged by the global documentsFolder
 * and the paths MakeDocumentsPath builds from it. The environment alone steers the result, so each
 * case sets it before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "system/errorlog.h"
#include "system/system.h"

namespace {

std::string MakeTempDir() {
  char pattern[] = "/tmp/tamsel_system_XXXXXX";
  return mkdtemp(pattern);
}

// Each test runs in its own process under ctest, so changing the environment stays local.
TEST(DocumentsSetUp, CreatesDocumentsAndTamselInAnEmptyHome) {
  const std::string home = MakeTempDir();
  setenv("HOME", home.c_str(), 1);
  // With both XDG variables gone, HOME alone decides the place.
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, Platform::WindowsPath(home) + "\\Documents\\Tamsel");
  EXPECT_TRUE(Platform::DirectoryExists(home + "/Documents/Tamsel"));
  EXPECT_EQ(Platform::NativePath(MakeDocumentsPath("config.txt")),
            home + "/Documents/Tamsel/config.txt");
}

TEST(DocumentsSetUp, FallsBackToTheWorkingFolder) {
  const std::string file = MakeTempDir() + "/not-a-folder";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(file, ""));
  setenv("XDG_DOCUMENTS_DIR", file.c_str(), 1);  // Tamsel cannot be made inside a file
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, "");
  // An empty folder gives the bare name, with no separator in front, so it stays relative.
  EXPECT_EQ(MakeDocumentsPath("ErrorLog.txt"), "ErrorLog.txt");

  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  // Nothing names a home now, which must end in the same fallback.
  SetUpDocumentsFolder();
  EXPECT_EQ(documentsFolder, "");
}

}  // namespace
