/*
 * Pins the text format of single values and lists: WriteFields puts each value on a line of its
 * own and ReadFields takes them back in the same order from a stream. The tests then follow bad
 * input through the readers, where a failing value keeps its old content, ends the chain and logs
 * one message. Variables therefore start with values the input does not contain, so that an
 * unwanted write shows. Error counts are compared before and after, because the console log is
 * shared between tests.
 */
#include "objects/serialization.h"

#include <gtest/gtest.h>

#include <sstream>

#include "system/debugconsole.h"

namespace {

// Matches the whole line, so other messages in the shared log do not disturb the count.
size_t ErrorCount() {
  size_t count = 0;
  for (const std::string& line : debugConsoleLog) {
    if (line == "Error when deserializing!") ++count;
  }
  return count;
}

TEST(FieldWriters, LineForms) {
  EXPECT_EQ(WriteFields(true, false), "1\n0\n");
  EXPECT_EQ(WriteFields(-12), "-12\n");
  EXPECT_EQ(WriteFields(3000000000u), "3000000000\n");
  EXPECT_EQ(WriteFields(uint64_t{18446744073709551615ull}), "18446744073709551615\n");
  // Six decimals are written, so 0.0000001 becomes 0.000000 and reads back as zero.
  EXPECT_EQ(WriteFields(1.5f, -0.25f, 0.1f, 0.0000001f), "1.500000\n-0.250000\n0.100000\n0.000000\n");
  // A line break inside a text is stored as \x7f to keep one value on one line. The literal is
  // split because b is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(WriteFields(std::string("a\nb")), "a\x7f" "b\n");
  // An empty text is written as None and comes back as the word "None", so empty texts do not
  // survive a round trip.
  EXPECT_EQ(WriteFields(std::string()), "None\n");
  // A list starts with its length, followed by one line per element.
  EXPECT_EQ(WriteFields(std::vector<std::string>{"x", ""}), "2\nx\nNone\n");
  EXPECT_EQ(WriteFields(std::vector<int>{}), "0\n");
  // The cast gives the null a type, without which the compiler could not pick the Texture form.
  EXPECT_EQ(WriteFields(static_cast<Texture*>(nullptr)), "None\n");
}

struct IntCase {
  const char* line;
  bool ok;
  int value;
};

// Leading blanks and a plus sign are accepted and anything after the digits is ignored, so "12abc"
// gives 12. 2147483647 is the largest int; one more is refused instead of wrapping to a negative
// number.
TEST(FieldReaders, IntConversionRules) {
  const IntCase cases[] = {
      {" 7", true, 7},          {"12abc", true, 12},       {"-5", true, -5},
      {"+9", true, 9},          {"", false, 0},            {"abc", false, 0},
      {"2147483648", false, 0}, {"-2147483649", false, 0}, {"2147483647", true, 2147483647},
  };
  for (const IntCase& c : cases) {
    // 99 is not among the expected results, so it reveals any write by a failed read.
    int value = 99;
    std::istringstream in(std::string(c.line) + "\n");
    EXPECT_EQ(ReadIntField(in, value), c.ok) << c.line;
    EXPECT_EQ(value, c.ok ? c.value : 99) << c.line;
  }
}

TEST(FieldReaders, UnsignedReadsItsFullRange) {
  unsigned int value = 0;
  // 4294967295 is the largest 32-bit unsigned value, and the last line is one above it. That line
  // must fail and leave the 3000000000 read before it.
  std::istringstream in(WriteFields(4294967295u, 3000000000u) + "4294967296\n");
  EXPECT_TRUE(ReadFields(in, value));
  EXPECT_EQ(value, 4294967295u);
  EXPECT_TRUE(ReadFields(in, value));
  EXPECT_EQ(value, 3000000000u);
  EXPECT_FALSE(ReadIntField(in, value));
  EXPECT_EQ(value, 3000000000u);
}

TEST(FieldReaders, BoolAndFloatAndText) {
  bool flag = false;
  std::istringstream bools("2\nabc\n");
  EXPECT_TRUE(ReadFields(bools, flag));
  EXPECT_TRUE(flag);
  EXPECT_FALSE(ReadFields(bools, flag));
  EXPECT_TRUE(flag);

  float f = 0.0f;
  std::istringstream floats("0.000000\n1e-60\n");
  // Set to something other than zero so that reading 0.000000 visibly changes it.
  f = 3.0f;
  EXPECT_TRUE(ReadFields(floats, f));
  EXPECT_EQ(f, 0.0f);
  EXPECT_FALSE(ReadFields(floats, f));  // out of float range

  std::string text;
  std::istringstream texts("a\x7f" "b\r\nNone\n");
  EXPECT_TRUE(ReadFields(texts, text));
  EXPECT_EQ(text, "a\nb");
  EXPECT_TRUE(ReadFields(texts, text));
  // The carriage return before the line break is dropped, and None is not turned back into an
  // empty text.
  EXPECT_EQ(text, "None");
}

TEST(FieldReaders, Vec2AndVec4Text) {
  float x = 0, y = 0;
  // A single number fills both coordinates.
  EXPECT_TRUE(ParseVec2Text("3.500000", x, y));
  EXPECT_EQ(x, 3.5f);
  EXPECT_EQ(y, 3.5f);
  EXPECT_TRUE(ParseVec2Text("1.000000 -2.000000", x, y));
  EXPECT_EQ(y, -2.0f);
  float c[4] = {9, 9, 9, 9};
  // The last number given fills the remaining places, so "1 2" becomes 1, 2, 2, 2.
  EXPECT_TRUE(ParseVec4Text("1 2", c));
  EXPECT_EQ(c[0], 1.0f);
  EXPECT_EQ(c[1], 2.0f);
  EXPECT_EQ(c[2], 2.0f);
  EXPECT_EQ(c[3], 2.0f);
  float d[4] = {9, 9, 9, 9};
  // The first two numbers are good, but values are stored only once the whole line has been read.
  EXPECT_FALSE(ParseVec4Text("1 2 x 4", d));
  EXPECT_EQ(d[0], 9.0f);  // nothing stored on failure
}

TEST(FieldReaders, VectorsAndTags) {
  EXPECT_EQ(WriteFields(vec2{1.5f, -2.0f}), "1.500000 -2.000000\n");
  EXPECT_EQ(WriteFields(vec4{0.5f, 0.5f, 0.5f, 1.0f}), "0.500000 0.500000 0.500000 1.000000\n");
  vec2 v{9, 9};
  vec4 c{9, 9, 9, 9};
  // The lines serve the vec2, the vec4 and a failing vec2 in turn.
  std::istringstream in("3.5\n1 2\n1 x\n");
  EXPECT_TRUE(ReadFields(in, v, c));
  EXPECT_EQ(v.x, 3.5f);
  EXPECT_EQ(v.y, 3.5f);
  EXPECT_EQ(c.x, 1.0f);
  EXPECT_EQ(c.w, 2.0f);
  EXPECT_FALSE(ReadFields(in, v));
  EXPECT_EQ(v.x, 3.5f);  // both floats stay on failure

  std::vector<Tag> tags{Tag("Player"), Tag("")};
  std::string text = WriteFields(tags);
  EXPECT_EQ(text, "2\nPlayer\nNone\n");
  std::vector<Tag> read;
  // The count promises three tags but only two lines follow.
  std::istringstream tagText("3\nEnemy\nGround\n");
  EXPECT_TRUE(ReadFields(tagText, read));  // a text past the end reads empty, as every text does
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].name, "Enemy");
  EXPECT_EQ(read[1].name, "Ground");
  EXPECT_EQ(read[2].name, "");
}

TEST(FieldReaders, LongLinesReadWhole) {
  std::string longText(5000, 'q');
  // The break in the middle is encoded, so the text still fills a single line. The 7 behind it
  // shows that the reader stops exactly at the end of that line.
  longText[100] = '\n';
  std::string read;
  std::istringstream in(WriteFields(longText, 7));
  int after = 0;
  EXPECT_TRUE(ReadFields(in, read, after));
  EXPECT_EQ(read, longText);
  EXPECT_EQ(after, 7);
}

TEST(ReadFieldsChain, StopsAtFailingValueAndReportsIt) {
  size_t before = ErrorCount();
  float a = 0, b = -1, c = -1;
  std::istringstream in("1.0\nx\n3.0\n");
  // a is stored, b fails on "x" and c is not tried, so there is one message and not two. The
  // failing line itself is used up.
  EXPECT_FALSE(ReadFields(in, a, b, c));
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, -1.0f);
  EXPECT_EQ(c, -1.0f);
  EXPECT_EQ(ErrorCount(), before + 1);
  float next = 0;
  EXPECT_TRUE(ReadFields(in, next));  // the third line stays for the next reader
  EXPECT_EQ(next, 3.0f);
}

TEST(ReadFieldsChain, ReadingPastTheEnd) {
  size_t before = ErrorCount();
  std::istringstream in("5\n");
  int n = 0;
  std::string text = "keep";
  EXPECT_TRUE(ReadFields(in, n));
  EXPECT_TRUE(ReadFields(in, text));  // a text at the end becomes empty without a message
  EXPECT_EQ(text, "");
  EXPECT_EQ(ErrorCount(), before);
  n = 42;
  // At the end of the stream a number fails where a text succeeds. The chain on the next line
  // fails at its number and reports once, which makes two messages in total.
  EXPECT_FALSE(ReadFields(in, n));
  EXPECT_FALSE(ReadFields(in, n, text));
  EXPECT_EQ(n, 42);
  EXPECT_EQ(ErrorCount(), before + 2);
}

TEST(ListReaders, CountsAreCheckedAndCapped) {
  std::vector<std::string> texts{"old"};
  std::istringstream empty("0\n");
  // A successful read replaces the old content, so a count of 0 empties the list.
  EXPECT_TRUE(ReadFields(empty, texts));
  EXPECT_TRUE(texts.empty());

  std::vector<int> ints{1, 2};
  std::istringstream negative("-3\n1\n");
  // A negative count is refused before the list is touched, so both old elements stay.
  EXPECT_FALSE(ReadFields(negative, ints));
  EXPECT_EQ(ints.size(), 2u);

  // The read fails, yet 4 and 5 stay in the list. The size check shows that no room for two
  // billion elements was created.
  std::istringstream huge("2000000000\n4\n5\n");
  EXPECT_FALSE(ReadFields(huge, ints));  // the elements run out before the count does
  EXPECT_LE(ints.size(), 8u);
  EXPECT_EQ(ints[0], 4);
  EXPECT_EQ(ints[1], 5);

  // A count the text could hold (one character per element) is still bounded by the list limit,
  // and memory follows what is read, not the count.
  std::vector<std::string> many;
  // Twice the limit is announced and three times as many line ends follow, so the text could
  // supply the full count. The read still succeeds and stops at kMaxListCount elements.
  std::istringstream manyLines(std::to_string(kMaxListCount * 2) + "\n" + std::string(kMaxListCount * 3, '\n'));
  EXPECT_TRUE(ReadFields(manyLines, many));
  EXPECT_EQ(many.size(), kMaxListCount);

  std::istringstream roundTrip(WriteFields(std::vector<int>{3, 0, 7}, std::vector<std::string>{"a\nb", ""}));
  std::vector<std::string> readTexts;
  EXPECT_TRUE(ReadFields(roundTrip, ints, readTexts));
  EXPECT_EQ(ints, (std::vector<int>{3, 0, 7}));
  EXPECT_EQ(readTexts, (std::vector<std::string>{"a\nb", "None"}));
}

TEST(DebugConsole, KeepsEveryMessageInOrder) {
  size_t start = debugConsoleLog.size();
  // Equal and empty messages each get their own entry; nothing is merged or skipped.
  LogDebugConsole("same");
  LogDebugConsole("same");
  LogDebugConsole("");
  ASSERT_EQ(debugConsoleLog.size(), start + 3);
  EXPECT_EQ(debugConsoleLog[start], "same");
  EXPECT_EQ(debugConsoleLog[start + 1], "same");
  EXPECT_EQ(debugConsoleLog[start + 2], "");
}

}  // namespace
