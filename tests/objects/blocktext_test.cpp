/*
 * Pins down the text format at two levels: single "  key = value" lines, and whole texts in which
 * $n opens and ~n closes a numbered block. The KeyLines tests call the line helpers directly,
 * while the BlockReader tests go through ReadAll, which gathers what the reader hands to its
 * callback. Structural errors are reported in the shared debugConsoleLog, so those tests note its
 * size first and look only at what was added.
 */
#include "objects/blocktext.h"

#include <gtest/gtest.h>

#include "system/debugconsole.h"
#include "platform/files.h"

namespace {

TEST(KeyLines, WriteForms) {
  EXPECT_EQ(MakeKeyValueLine("name", "Box"), "  name = Box\n");
  EXPECT_EQ(MakeKeyVec2Line("Mesh UV", 1.0f, 0.25f), "  Mesh UV = {1.000000, 0.250000}\n");
}

// The value begins at a fixed offset: two spaces, the key's length and " = ", so 2 + 4 + 3 = 9 for
// "name". That is why NAME matches, why a second space after the equals sign stays in the value,
// and why the 8 characters of "  name =" fail.
TEST(KeyLines, ReadRules) {
  std::string value;
  EXPECT_TRUE(KeyLineValue("  NAME = Box", "name", value));  // only the key's length counts
  EXPECT_EQ(value, "Box");
  EXPECT_TRUE(KeyLineValue("  name =  Box", "name", value));
  EXPECT_EQ(value, " Box");
  EXPECT_FALSE(KeyLineValue("  name =", "name", value));

  int layer = 0;
  EXPECT_TRUE(ReadKeyInt("  layerID =  7", "layerID", layer));
  EXPECT_EQ(layer, 7);
  EXPECT_FALSE(ReadKeyInt("  layerID = x", "layerID", layer));

  bool flag = true;
  struct FlagCase {
    const char* line;
    bool value;
  } flags[] = {{"  isActive = 1", true}, {"  isActive = 0", false}, {"  isActive = 2", false},
               {"  isActive = 1 ", false}, {"  isActive =  1", false}};
  // Only the exact text "1" gives true. Anything else here, even "1 " or " 1", gives false, yet
  // the read itself still succeeds.
  for (const FlagCase& c : flags) {
    EXPECT_TRUE(ReadKeyFlag(c.line, "isActive", flag));
    EXPECT_EQ(flag, c.value) << c.line;
  }

  uint64_t id = 0;
  EXPECT_TRUE(ReadKeyUInt64("  uID = 18446744073709551615", "uID", id));
  EXPECT_EQ(id, 18446744073709551615ull);
}

TEST(KeyLines, Vec2WithAndWithoutComma) {
  float x = 0, y = 0;
  EXPECT_TRUE(ParseKeyVec2Line("  Global Scale = {2.000000, 0.500000}", "Global Scale", x, y));
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 0.5f);
  EXPECT_TRUE(ParseKeyVec2Line("  Global Scale = {3}", "Global Scale", x, y));
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, 3.0f);
  // Sentinels for the failing reads: x must still be 9 afterwards, even for {1, z}, where the
  // first number is good. 1e99 fails because it is beyond float's range of about 3.4e38.
  x = y = 9;
  EXPECT_FALSE(ParseKeyVec2Line("  Global Scale = {1, z}", "Global Scale", x, y));
  EXPECT_FALSE(ParseKeyVec2Line("  Global Scale = ", "Global Scale", x, y));
  EXPECT_FALSE(ParseKeyVec2Line("  Global Scale = {1e99, 1}", "Global Scale", x, y));
  EXPECT_EQ(x, 9.0f);
}

struct Collected {
  int number;
  std::string text;
};

// Prefab blocks are declined through collects. The text is copied with str() because the stream is
// only lent to the callback.
std::vector<Collected> ReadAll(const std::string& text, const std::string& fileName = "test.scn") {
  std::vector<Collected> blocks;
  BlockReader reader;
  reader.fileName = fileName;
  reader.collects = [](int number) { return number != kPrefabBlock; };
  reader.onBlock = [&](int number, std::istringstream& block, size_t) -> size_t {
    blocks.push_back({number, block.str()});
    return 0;
  };
  reader.Read(text);
  return blocks;
}

TEST(BlockReader, NumbersDecideNotNames) {
  auto blocks = ReadAll("$12(Anything)\nx\n~12(Anything)\n$4(Component)\na\n~4(GameObject)\n");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].number, 4);
  EXPECT_EQ(blocks[0].text, "a\n");
}

TEST(BlockReader, MismatchedCloseUsesItsOwnNumberAndPops) {
  // Earlier tests may have logged already, so messages are indexed from here.
  size_t start = debugConsoleLog.size();
  auto blocks = ReadAll("$1(GameObject)\n  name = A\n~2(Transform)\n~1(GameObject)\n", "Level.scn");
  // ~2 processes the (empty) transform buffer and pops block 1; the stray ~1 is ignored.
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].number, 2);
  ASSERT_GE(debugConsoleLog.size(), start + 3);
  EXPECT_EQ(debugConsoleLog[start], "Trying to access different state of importing ");
  EXPECT_NE(debugConsoleLog[start + 1].find("Level.scn"), std::string::npos);
}

// Each input must log something, and any block still delivered must carry a number from 0 to 5.
TEST(BlockReader, MalformedStructureIsReportedNotFatal) {
  const char* inputs[] = {
      "stray line\n$1(GameObject)\n~1(GameObject)\n",
      "~4(Component)\n",
      "$(GameObject)\nx\n~(GameObject)\n",
      "$-7(X)\nx\n~-7(X)\n$99999999999(X)\n~1\n",
      "$1(GameObject)\n$1(GameObject)\n",
      "$\n~\n$",
  };
  for (const char* input : inputs) {
    size_t start = debugConsoleLog.size();
    auto blocks = ReadAll(input, "bad.scn");
    EXPECT_GT(debugConsoleLog.size(), start) << input;
    for (const Collected& block : blocks) {
      EXPECT_GE(block.number, 0);
      EXPECT_LE(block.number, 5);
    }
  }
}

// Closing the inner component delivers both lines and empties the shared buffer, so closing the
// transform delivers an empty text.
TEST(BlockReader, TransformAndComponentShareABuffer) {
  auto blocks = ReadAll("$2(Transform)\nt\n$4(Component)\nc\n~4(Component)\n~2(Transform)\n");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].text, "t\nc\n");
  EXPECT_EQ(blocks[1].text, "");
}

}  // namespace
