/*
 * Pins the generator to a known sequence and the clock seed to a chosen value.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

TEST(PlatformRandom, MatchesWindowsSequenceAfterSeedOne) {
  Platform::SeedRandom(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(Platform::Random(), value);
}

TEST(PlatformRandom, ClockSeedCanBeFixed) {
  Platform::SetClockSeedOverride(true, 1234);
  EXPECT_EQ(Platform::ClockSeed(), 1234u);
  // The override outlasts the test, so it is switched off again.
  Platform::SetClockSeedOverride(false, 0);
}
