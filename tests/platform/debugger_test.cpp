#include <gtest/gtest.h>

#include "platform/debugger.h"

namespace {

int breaks = 0;
void CountBreak() { ++breaks; }

TEST(Debugger, BreaksOnlyIntoAnAttachedDebuggerOrATestHandler) {
  breaks = 0;
  Platform::SetDebugBreakHandler(CountBreak);
  Platform::DebugBreak();
  EXPECT_EQ(breaks, 1);
  Platform::SetDebugBreakHandler(nullptr);
  // Without a debugger the call returns and the program goes on (SIGTRAP would end the test).
  if (!Platform::IsDebuggerAttached()) Platform::DebugBreak();
  EXPECT_EQ(breaks, 1);
}

}  // namespace
