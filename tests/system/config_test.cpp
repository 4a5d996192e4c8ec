/*
 * Tests how the program's settings are read from and written to a text file of twelve lines. The
 * ConfigText tests work in memory, handing lines to the parser or values to the formatter. The
 * ConfigFile tests go through LoadConfig and SaveConfig, which share the global config and the
 * path kept in it, so a load normally comes before a save. Range checks show up only on the
 * LoadConfig route: the parser alone lets a zoom of 0 through.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "system/debugconsole.h"
#include "platform/files.h"
#include "support/defaultconfig.h"
#include "support/teststate.h"
#include "system/config.h"

namespace {

// A fresh copy each time, so a test can spoil one line by its index and leave the other eleven
// valid.
std::vector<std::string> DefaultLines() { return Platform::SplitLines(kDefaultConfigText); }

class ConfigFile : public ::testing::Test {
 protected:
  // LoadConfig and SaveConfig work on the global config, so each test starts it from the built-in
  // defaults. The folder is new and empty: config.txt does not exist until a test or LoadConfig
  // writes it.
  void SetUp() override {
    config = Config{};
    dir = MakeTestSubfolder();
    path = dir + "/config.txt";
  }
  std::string Contents() const {
    std::string text;
    Platform::ReadFile(path, text);
    return text;
  }
  std::string dir;
  std::string path;
};

TEST(ConfigText, PrefixLengthsAreFixed) {
  // The blank after the colon counts: "Window position: " is 17 characters and "Level: " is 7. The
  // parser skips this many characters without comparing them, so a changed length would shift
  // where the value starts.
  const std::vector<size_t> lengths = {17, 13, 17, 13, 13, 15, 6, 16, 17, 18, 17, 7};
  ASSERT_EQ(kConfigPrefixes.size(), lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(kConfigPrefixes[i].size(), lengths[i]) << i;
}

TEST(ConfigText, ReadsEachLineByPrefixLength) {
  std::vector<std::string> lines = DefaultLines();
  lines[0] = "Window position: 100 200";
  lines[2] = "Camera position: 1.5 -2 7";
  lines[5] = "Projected FPS: 30";
  lines[6] = "Font: Liberation Sans.ttf";      // the blank stays
  lines[10] = "Resourse folder: Data Files";    // misspelt, same length: still read
  lines[7] = "Default shaders: a.sha";          // one character longer: the value starts early
  Config read;
  ParseConfigLines(lines, read);
  EXPECT_EQ(read.windowX, 100);
  EXPECT_EQ(read.windowY, 200);
  EXPECT_FLOAT_EQ(read.cameraPosition.x, 1.5f);
  EXPECT_FLOAT_EQ(read.cameraPosition.y, -2.0f);
  EXPECT_FLOAT_EQ(read.cameraPosition.z, 7.0f);
  EXPECT_FLOAT_EQ(read.projectedFPS, 30.0f);
  EXPECT_EQ(read.fontFilename, "Liberation Sans.ttf");
  EXPECT_EQ(read.resourceFolder, "Data Files");
  // The prefix is 16 characters, which here ends at the colon of "Default shaders:", so the blank
  // after it becomes part of the value.
  EXPECT_EQ(read.defaultShaderFilename, " a.sha");
  EXPECT_EQ(read.level, 4);
}

// Each value falls back on its own: numbers already read from a line are kept when a later one is
// missing. "Window size" has 11 characters against a prefix of 13, so nothing is left to parse and
// both sizes keep their defaults.
TEST(ConfigText, MissingShortAndGarbledLinesGiveDefaultsNeverAReadPastTheLine) {
  const std::vector<std::string> lines = {
      "Window position: 5",       // no second number: y keeps its default
      "Window size",              // shorter than its prefix
      "Camera position: 3 4",     // no z
      "Camera zoom: lots",        // text without a number reads as 0, as atoi/atof do
  };                              // lines 5 to 12 missing
  Config read;
  ParseConfigLines(lines, read);
  const Config defaults;
  EXPECT_EQ(read.windowX, 5);
  EXPECT_EQ(read.windowY, defaults.windowY);
  EXPECT_EQ(read.windowWidth, defaults.windowWidth);
  EXPECT_EQ(read.windowHeight, defaults.windowHeight);
  EXPECT_FLOAT_EQ(read.cameraPosition.x, 3.0f);
  EXPECT_FLOAT_EQ(read.cameraPosition.y, 4.0f);
  EXPECT_FLOAT_EQ(read.cameraPosition.z, defaults.cameraPosition.z);
  EXPECT_FLOAT_EQ(read.cameraZoom, 0.0f);
  EXPECT_FLOAT_EQ(read.projectedFPS, defaults.projectedFPS);
  EXPECT_EQ(read.fontFilename, "arial.ttf");
  EXPECT_EQ(read.resourceFolder, defaults.resourceFolder);
  EXPECT_EQ(read.level, defaults.level);
}

TEST(ConfigText, OutOfRangeNumbersSaturate) {
  std::vector<std::string> lines = DefaultLines();
  // Both numbers lie beyond 32 bits (the largest int32_t is 2147483647) and must stop at the
  // limits instead of wrapping round.
  lines[1] = "Window size: 99999999999 -99999999999";
  Config read;
  ParseConfigLines(lines, read);
  EXPECT_EQ(read.windowWidth, INT32_MAX);
  EXPECT_EQ(read.windowHeight, INT32_MIN);
}

TEST(ConfigText, FloatsInGeneralNotation) {
  Config values;
  values.cameraZoom = 0.5f;
  values.cameraRoll = 1.25f;
  values.projectedFPS = 144.0f;
  const std::string text = FormatConfig(values);
  // The formatted text ends its lines with a bare line feed; the carriage returns seen in the
  // saved file are added on writing.
  EXPECT_NE(text.find("Camera zoom: 0.5\n"), std::string::npos);
  EXPECT_NE(text.find("Camera roll: 1.25\n"), std::string::npos);
  EXPECT_NE(text.find("Projected FPS: 144\n"), std::string::npos);
}

TEST_F(ConfigFile, MissingFileIsWrittenWithTheTwelveDefaultLines) {
  LoadConfig(path);
  EXPECT_EQ(Contents(), kDefaultConfigText);
  EXPECT_EQ(config.level, 4);
  // SaveConfig takes no path, so it depends on the one LoadConfig stores here.
  EXPECT_EQ(config.path, path);
  EXPECT_EQ(config.windowWidth, 1920);
}

// Whoever runs it (root reads a mode-000 file all the same), what is written over an unreadable
// config.txt can be read back by its owner, so the progress saved is found at the next start.
TEST_F(ConfigFile, UnreadableFileIsReplacedWithOneItsOwnerCanReadBack) {
  ASSERT_TRUE(Platform::WriteTextFileAtomic(path, "Window position: 1 2\n"));
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  std::string probe;
  // Probed before loading, because the outcome depends on the user: root still gets "1 2" from the
  // file, while others are refused and get the defaults.
  const bool readable = Platform::ReadFile(path, probe);
  LoadConfig(path);
  // One level higher than loaded, since a save at the same level would write nothing.
  SaveConfig(config.level + 1);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Owner read and write must both be set, so the mode 0 given above must not carry over to the
  // new file.
  EXPECT_EQ(info.st_mode & 0600, 0600u);
  chmod(path.c_str(), 0644);
  // The 22 characters are the first line, 20 long, plus its two line-end characters. If the probe
  // could read the file, its own position was loaded and zeros are not expected.
  if (!readable) EXPECT_EQ(Contents().substr(0, 22), "Window position: 0 0\r\n");
}

TEST_F(ConfigFile, SaveRewritesOnlyForAHigherLevel) {
  ASSERT_TRUE(Platform::WriteTextFileAtomic(path, std::string(kDefaultConfigText)));
  LoadConfig(path);
  EXPECT_EQ(config.level, 4);
  config.cameraZoom = 2.0f;  // changes in memory are written only with a level rewrite
  // Level 4 equals the loaded level, so the file must stay as it was, without the new zoom.
  SaveConfig(4);
  EXPECT_EQ(Contents(), kDefaultConfigText);
  SaveConfig(5);
  std::string expected = kDefaultConfigText;
  // Each count is the length of the text replaced: 14 for "Camera zoom: 1", 8 for "Level: 4".
  expected.replace(expected.find("Camera zoom: 1"), 14, "Camera zoom: 2");
  expected.replace(expected.find("Level: 4"), 8, "Level: 5");
  EXPECT_EQ(Contents(), expected);
  SaveConfig(3);
  EXPECT_EQ(config.level, 5);
}

TEST_F(ConfigFile, FailedWriteStillRaisesTheLevel) {
  // The "missing" folder is never created, so the file cannot be written there. The level must
  // rise in memory all the same.
  config.path = dir + "/missing/config.txt";
  SaveConfig(7);
  EXPECT_EQ(config.level, 7);
  EXPECT_FALSE(Platform::FileExists(config.path));
}

TEST_F(ConfigFile, ReadsCrlfAndLfAlike) {
  std::string lf = kDefaultConfigText;
  // Erasing one character at the match removes the carriage return and leaves the position on the
  // line feed, from where the search goes on.
  for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
  ASSERT_TRUE(WriteRawFile(path, lf.data(), lf.size()));
  LoadConfig(path);
  EXPECT_EQ(config.resourceFolder, "Resource Files");
  EXPECT_EQ(config.level, 4);
}

}  // namespace

namespace {

// Every value out of its range (or not a number) is read as its default, with a message naming it.
TEST_F(ConfigFile, ValuesOutOfRangeFallBackToTheirDefaultsWithAMessage) {
  // One spoiled line per case: its index from 0, the text put in its place, and the quoted setting
  // name the message must contain.
  struct Case {
    size_t line;
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {0, "Window position: 99999999 5", "\"Window position\""},
      {1, "Window size: 0 0", "\"Window size\""},
      {1, "Window size: -800 -600", "\"Window size\""},
      {2, "Camera position: nan 0 5", "\"Camera position\""},
      {2, "Camera position: 0 inf 5", "\"Camera position\""},
      {3, "Camera zoom: 0", "\"Camera zoom\""},
      {3, "Camera zoom: -2", "\"Camera zoom\""},
      {4, "Camera roll: inf", "\"Camera roll\""},
      {5, "Projected FPS: 0", "\"Projected FPS\""},
      {6, "Font: ", "\"Font\""},
      {10, "Resource folder: ", "\"Resource folder\""},
      {11, "Level: -3", "\"Level\""},
  };
  const Config defaults;
  for (const Case& c : cases) {
    std::vector<std::string> lines = DefaultLines();
    lines[c.line] = c.text;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(WriteRawFile(path, text.data(), text.size()));
    // Clears what the previous case loaded, and the log with it, so that entry 0 below belongs to
    // this case.
    config = Config{};
    debugConsoleLog.clear();
    LoadConfig(path);
    // The fields are compared in all cases, not just the spoiled one, so a bad line must not
    // disturb its neighbours. This also needs the default text and Config's own defaults to agree
    // on these fields.
    EXPECT_EQ(config.windowX, defaults.windowX) << c.text;
    EXPECT_EQ(config.windowWidth, defaults.windowWidth) << c.text;
    EXPECT_EQ(config.windowHeight, defaults.windowHeight) << c.text;
    EXPECT_EQ(config.cameraPosition.x, defaults.cameraPosition.x) << c.text;
    EXPECT_EQ(config.cameraPosition.y, defaults.cameraPosition.y) << c.text;
    EXPECT_EQ(config.cameraZoom, defaults.cameraZoom) << c.text;
    EXPECT_EQ(config.cameraRoll, defaults.cameraRoll) << c.text;
    EXPECT_EQ(config.projectedFPS, defaults.projectedFPS) << c.text;
    EXPECT_EQ(config.fontFilename, defaults.fontFilename) << c.text;
    EXPECT_EQ(config.resourceFolder, defaults.resourceFolder) << c.text;
    // Only a lower bound, because the cases that leave the last line alone load level 4 from the
    // text, while "Level: -3" falls back to the default.
    EXPECT_GE(config.level, 0) << c.text;
    ASSERT_FALSE(debugConsoleLog.empty()) << c.text;
    EXPECT_NE(debugConsoleLog[0].find(c.named), std::string::npos) << debugConsoleLog[0];
  }
  // Values within their ranges pass without a word.
  debugConsoleLog.clear();
  // Written raw and unchanged, so the file holds exactly the default text.
  ASSERT_TRUE(WriteRawFile(path, kDefaultConfigText, std::string(kDefaultConfigText).size()));
  LoadConfig(path);
  EXPECT_TRUE(debugConsoleLog.empty());
}

}  // namespace
