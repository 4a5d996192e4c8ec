/*
 * Tests the timing marks taken during a frame and the text lines made from them. Marks collect in
 * the global timeMarks, and both the step count and the frame's start tick influence what is
 * stored, so the fixture resets all three.
 */
#include <gtest/gtest.h>

#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "system/timemarks.h"

namespace {

class TimeMarkTest : public testing::Test {
 protected:
  void SetUp() override {
    timeMarks.clear();
    stepCount = 1;
    frameStartTicks = 1000;
  }
  void TearDown() override { timeMarks.clear(); }
};

TEST_F(TimeMarkTest, MarksMeasureFromThePreviousMarkAndKeepTheFirstOfAName) {
  AddTimeMarkAt("Objects update", 1004);
  AddTimeMarkAt("Collision", 1010);
  AddTimeMarkAt("Objects update", 1030);  // a later step of the same frame
  ASSERT_EQ(timeMarks.size(), 2u);
  // Ticks are milliseconds: 1004 - 1000 gives 0.004 s, then 1010 - 1004 gives 0.006 s.
  EXPECT_FLOAT_EQ(timeMarks[0].seconds, 0.004f);
  EXPECT_FLOAT_EQ(timeMarks[1].seconds, 0.006f);
  EXPECT_EQ(timeMarks[1].ticks, 1010);
}

TEST_F(TimeMarkTest, FramesWithoutStepsTakeNoMarks) {
  stepCount = 0;
  AddTimeMarkAt("Objects render", 1004);
  AddTimeMark("Objects render");
  EXPECT_TRUE(timeMarks.empty());
}

TEST(PerformanceTexts, LinesShowSharesOfOneStepThenTotalAndRate) {
  const std::vector<TimeMark> marks = {{"Objects update", 0.004f, 0}, {"Collision", 0.f, 0}};
  const std::vector<std::string> texts = BuildPerformanceTexts(marks, 0.02f, 0.025f);
  ASSERT_EQ(texts.size(), 4u);
  // The share is 0.004 / 0.02 = 20 %, and the rate is 1 / 0.025 = 40.
  EXPECT_EQ(texts[0], "Objects update : 20.00%");
  EXPECT_EQ(texts[1], "Collision : 0.00%");
  EXPECT_EQ(texts[2], "Total frame percentage : 20.00%");
  EXPECT_EQ(texts[3], "FPS : 40.000000");
  EXPECT_EQ(BuildPerformanceTexts({}, 0.02f, 0.f)[1], "FPS : inf");
}

TEST(PerformanceTexts, MoreMarksThanLinesShowTheFirstThatFit) {
  std::vector<TimeMark> marks;
  for (int i = 0; i < 25; ++i) marks.push_back({"Mark " + std::to_string(i), 0.001f, 0});
  const std::vector<std::string> texts = BuildPerformanceTexts(marks, 0.01f, 0.01f);
  ASSERT_EQ(texts.size(), static_cast<size_t>(kPerformanceLineCount));
  EXPECT_EQ(texts[17], "Mark 17 : 10.00%");
  // Two of the 20 lines are kept for the total and the rate, so 18 marks fit. The total still
  // counts all 25: 25 * 0.001 / 0.01 = 250 %.
  EXPECT_EQ(texts[18], "Total frame percentage : 250.00%");
  EXPECT_EQ(texts[19].rfind("FPS : ", 0), 0u);
}

}  // namespace
