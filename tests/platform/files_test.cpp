#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/teststate.h"


TEST(PlatformFiles, TranslatesWindowsSpelling) {
  EXPECT_EQ(Platform::NativePath("Resource Files\\Scenes\\A.scn"), "Resource Files/Scenes/A.scn");
  EXPECT_EQ(Platform::WindowsPath("a/b/c.txt"), "a\\b\\c.txt");
}

TEST(PlatformFiles, SplitsLfAndCrlfAlike) {
  auto lines = Platform::SplitLines("one\r\ntwo\nthree");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "one");
  EXPECT_EQ(lines[1], "two");
  EXPECT_EQ(lines[2], "three");
  EXPECT_TRUE(Platform::SplitLines("").empty());
}

TEST(PlatformFiles, WritesCrlfAndListsInNameOrder) {
  const std::string dir = MakeTestSubfolder();
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\b.txt", "x\ny\n"));
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\a.txt", "z\r\n"));
  ASSERT_TRUE(Platform::CreateDirectory(dir + "\\c"));
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile(dir + "\\b.txt", contents));
  EXPECT_EQ(contents, "x\r\ny\r\n");
  ASSERT_TRUE(Platform::ReadFile(dir + "\\a.txt", contents));
  EXPECT_EQ(contents, "z\r\n");
  // A folder opens but cannot be read: that is a failure, not an empty file.
  contents = "kept";
  EXPECT_FALSE(Platform::ReadFile(dir + "\\c", contents));
  EXPECT_EQ(contents, "kept");
  auto entries = Platform::ListDirectory(dir);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.txt");
  EXPECT_EQ(entries[1].name, "b.txt");
  EXPECT_TRUE(entries[2].isDirectory);
}

TEST(PlatformFiles, FailedWriteKeepsOldFile) {
  const std::string dir = MakeTestSubfolder();
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "/keep.txt", "old\n"));
  EXPECT_FALSE(Platform::WriteTextFileAtomic(dir + "/missing/keep.txt", "new\n"));
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile(dir + "/keep.txt", contents));
  EXPECT_EQ(contents, "old\r\n");
}
