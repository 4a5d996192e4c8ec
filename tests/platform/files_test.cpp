/*
 * Exercises the file layer on real temporary folders: path spelling, line splitting, listing,
 * bounded reads and saves that replace a file as a whole. Paths are given with either slash, since
 * both spellings must reach the same file. The save tests look at the folder afterwards as well as
 * at the text, because a stray temporary file or a replaced link would not show in the contents.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

TEST(PlatformFiles, LinesOneAtATimeAreTheSplitLines) {
  // SplitLines is the reference that the one-at-a-time reader and the counter must match. The
  // texts cover empty lines, a missing final newline and a carriage return with no line feed after
  // it.
  for (const std::string text : {"", "\n", "\n\n", "a", "a\n", "a\r\nb", "a\r\n\r\nb\r\n", "\r", "x\ry\n"}) {
    const std::vector<std::string> split = Platform::SplitLines(text);
    std::vector<std::string> read;
    Platform::TextLines lines(text);
    for (std::string line; lines.Next(line);) read.push_back(line);
    EXPECT_EQ(read, split) << "text of " << text.size() << " chars";
    EXPECT_EQ(Platform::CountLines(text), split.size()) << "text of " << text.size() << " chars";
  }
}

TEST(PlatformFiles, FileLinesAreTheSplitLinesOfTheFileAndRefuseWhatReadFileRefuses) {
  const std::string dir = MakeTestSubfolder();
  // Lines across the reader's chunks, one far longer than a chunk.
  const std::string text = "$0(Scene)\r\n" + std::string(200000, 'x') + "\r\n\r\nlast";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\lines.txt", text));
  Platform::FileLines lines(dir + "\\lines.txt");
  std::vector<std::string> read;
  for (std::string line; lines.Next(line);) read.push_back(line);
  // Next returns false both at the end and on an error, so only Failed tells a complete read from
  // a broken one.
  EXPECT_FALSE(lines.Failed());
  EXPECT_EQ(read, Platform::SplitLines(text));

  // Two kinds of refusal: a folder, which exists but has no text to read, and a path that does not
  // exist.
  for (const std::string& refused : {dir, dir + "\\missing.txt"}) {
    Platform::FileLines none(refused);
    std::string line;
    EXPECT_FALSE(none.Next(line));
    EXPECT_TRUE(none.Failed()) << refused;
  }
  Platform::FileLines tooLong(dir + "\\lines.txt", 1000);
  // The file is over 200,000 bytes against a bound of 1000, and the failure is already known
  // before the first Next.
  EXPECT_TRUE(tooLong.Failed());
}

TEST(PlatformFiles, WritesCrlfAndListsInNameOrder) {
  const std::string dir = MakeTestSubfolder();
  // Created before a.txt, so that name order differs from the order of creation.
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\b.txt", "x\ny\n"));
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\a.txt", "z\r\n"));
  ASSERT_TRUE(Platform::CreateDirectory(dir + "\\c"));
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile(dir + "\\b.txt", contents));
  EXPECT_EQ(contents, "x\r\ny\r\n");
  ASSERT_TRUE(Platform::ReadFile(dir + "\\a.txt", contents));
  // A line that already ends in CRLF does not get a second carriage return.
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

namespace {

// A failed read gives an empty string, which then fails the comparison with the expected text.
std::string Contents(const std::string& path) {
  std::string text;
  Platform::ReadFile(path, text);
  return text;
}

// lstat looks at the link itself; stat would follow it and never report one.
bool IsLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Compared as a whole list, so a leftover temporary file fails the test.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : Platform::ListDirectory(dir)) names.push_back(entry.name);
  return names;
}

}  // namespace

// The old fixed temporary name: a link planted there must not redirect the save.
TEST(PlatformSafeSave, PlantedTemporaryLinkIsNotWrittenThrough) {
  const std::string dir = MakeTestSubfolder();
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "/victim.txt", "precious\n"));
  ASSERT_EQ(symlink((dir + "/victim.txt").c_str(), (dir + "/scene.scn.tmp").c_str()), 0);
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "/scene.scn", "saved\n"));
  // Writing through the planted link would have put "saved" here.
  EXPECT_EQ(Contents(dir + "/victim.txt"), "precious\r\n");
  EXPECT_EQ(Contents(dir + "/scene.scn"), "saved\r\n");
  EXPECT_TRUE(IsLink(dir + "/scene.scn.tmp"));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"scene.scn", "scene.scn.tmp", "victim.txt"}));
}

TEST(PlatformSafeSave, SymlinkedTargetKeepsItsLinkAndChangesItsDestination) {
  const std::string dir = MakeTestSubfolder();
  ASSERT_TRUE(Platform::CreateDirectory(dir + "/real"));
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "/real/Level.scn", "old\n"));
  // A mode set explicitly, so that the check below can tell a kept mode from one given to a new
  // file.
  ASSERT_EQ(chmod((dir + "/real/Level.scn").c_str(), 0640), 0);
  // A relative link to a relative link: both hops resolve from the link's own folder.
  ASSERT_EQ(symlink("real/Level.scn", (dir + "/hop.scn").c_str()), 0);
  ASSERT_EQ(symlink("hop.scn", (dir + "/Level.scn").c_str()), 0);
  ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "\\Level.scn", "new\n"));
  EXPECT_TRUE(IsLink(dir + "/Level.scn"));
  EXPECT_TRUE(IsLink(dir + "/hop.scn"));
  EXPECT_EQ(Contents(dir + "/real/Level.scn"), "new\r\n");
  struct stat info {};
  ASSERT_EQ(stat((dir + "/real/Level.scn").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // a replaced file keeps its permissions
  // The save goes to the link's destination, so this is the folder where a leftover would show.
  EXPECT_EQ(Names(dir + "/real"), std::vector<std::string>{"Level.scn"});
}

TEST(PlatformSafeSave, LinkLoopFailsAndReportsWhy) {
  const std::string dir = MakeTestSubfolder();
  // a.txt leads to b.txt and back again, so following the links never reaches a file.
  ASSERT_EQ(symlink("b.txt", (dir + "/a.txt").c_str()), 0);
  ASSERT_EQ(symlink("a.txt", (dir + "/b.txt").c_str()), 0);
  std::string error;
  EXPECT_FALSE(Platform::WriteTextFileAtomic(dir + "/a.txt", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(IsLink(dir + "/a.txt"));
}

TEST(PlatformSafeSave, TemporaryNamesAreHiddenAndOnlyTheyAreCleanedUp) {
  EXPECT_TRUE(Platform::IsSaveTemporaryName(".Level1.scn.tamsel-save-Ab12Z9"));
  // Each name breaks one part of the pattern: no leading dot, four characters at the end instead
  // of six, no file name before the marker, or no marker at all.
  for (const char* name : {"Level1.scn.tamsel-save-Ab12Z9", ".Level1.scn.tamsel-save-Ab12",
                           ".tamsel-save-Ab12Z9", ".Level1.scn", "Level1.scn.tmp"}) {
    EXPECT_FALSE(Platform::IsSaveTemporaryName(name)) << name;
  }
  const std::string dir = MakeTestSubfolder();
  for (const char* name : {".a.txt.tamsel-save-000000", ".b.ini.tamsel-save-xYz123", "a.txt",
                           ".hidden"}) {
    ASSERT_TRUE(Platform::WriteTextFileAtomic(dir + "/" + name, "x"));
  }
  // The result is the number of files removed. An ordinary hidden file is not a temporary one and
  // stays.
  EXPECT_EQ(Platform::RemoveSaveTemporaries(dir), 2);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{".hidden", "a.txt"}));
}

// A save killed at any moment leaves the old text or the new one, whole.
TEST(PlatformSafeSave, KillInMidSaveLeavesTheOldOrTheNewFileWhole) {
  const std::string dir = MakeTestSubfolder();
  const std::string path = dir + "/Level.scn";
  // The two texts differ in letter and in length, so a mixed or cut file matches neither. They are
  // megabytes long to give the kill time to land inside a write, and have no line ends, so they
  // are stored unchanged.
  const std::string first(3 << 20, 'a');
  const std::string second(2 << 20, 'b');
  ASSERT_TRUE(Platform::WriteTextFileAtomic(path, first));
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the test framework; only the
      // kill ends it.
      for (int i = 0;; ++i) Platform::WriteTextFileAtomic(path, i % 2 ? first : second);
    }
    // The delay grows from 5 to 92 ms over the rounds, so the kill falls at different points of a
    // save.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing is still writing when the file is
    // read.
    waitpid(child, nullptr, 0);
    const std::string text = Contents(path);
    EXPECT_TRUE(text == first || text == second) << "round " << round << ": " << text.size();
  }
  // A killed save may leave its temporary file behind, so those are cleared before the folder is
  // compared.
  Platform::RemoveSaveTemporaries(dir);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"Level.scn"});
}

// What a data file's name may stand for besides a file: none of these may block, run on for ever
// or fill the memory; each is refused at once and contents stay as they were.
TEST(PlatformFiles, ReadsRegularFilesWithinTheBoundOnly) {
  const std::string dir = MakeTestSubfolder();
  const std::string fifo = dir + "/music.ogg";
  // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever.
  // /dev/zero below opens at once but never ends.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string zero = dir + "/sound.wav";
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  const std::string folder = dir + "/folder.scn";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string big = dir + "/big.scn";
  ASSERT_TRUE(Platform::WriteTextFileAtomic(big, std::string(100, 'x')));
  for (const std::string& path : {fifo, zero, folder}) {
    std::string contents = "kept";
    EXPECT_FALSE(Platform::ReadFile(path, contents)) << path;
    EXPECT_EQ(contents, "kept") << path;
  }
  std::string contents = "kept";
  // The bound is inclusive: 100 bytes are refused at 99 and read at 100.
  EXPECT_FALSE(Platform::ReadFile(big, contents, 99));
  EXPECT_EQ(contents, "kept");
  EXPECT_TRUE(Platform::ReadFile(big, contents, 100));
  EXPECT_EQ(contents.size(), 100u);
}
