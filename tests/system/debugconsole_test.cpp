/*
 * Overfills the debug console log and checks that the oldest lines go first and each lost line is
 * counted.
 */
#include "system/debugconsole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugConsole, KeepsTheNewestLinesAndCountsTheDropped) {
  debugConsoleLog.clear();
  // The counter is global and may not start at 0, so the test measures its growth.
  const size_t droppedBefore = debugConsoleDropped;
  const size_t total = kDebugConsoleMaxLines * 3 + 7;
  for (size_t i = 0; i < total; ++i) LogDebugConsole("line " + std::to_string(i));
  EXPECT_LE(debugConsoleLog.size(), kDebugConsoleMaxLines);
  // Leaves room for dropping lines in blocks.
  EXPECT_GE(debugConsoleLog.size(), kDebugConsoleMaxLines * 9 / 10);
  EXPECT_EQ(debugConsoleLog.back(), "line " + std::to_string(total - 1));
  const size_t dropped = debugConsoleDropped - droppedBefore;
  EXPECT_EQ(dropped + debugConsoleLog.size(), total);
  EXPECT_EQ(debugConsoleLog.front(), "line " + std::to_string(dropped));
  debugConsoleLog.clear();
  debugConsoleDropped = droppedBefore;
}

}  // namespace
