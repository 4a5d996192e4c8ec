/*
 * Keeps one generator state for the whole program, plus a clock seed that can be pinned.
 */
#include "platform/random.h"

#include <ctime>

namespace Platform {
namespace {
uint32_t randomState = 1;
bool clockSeedOverridden = false;
uint32_t clockSeedOverride = 0;
}  // namespace

void SeedRandom(uint32_t seed) { randomState = seed; }

int Random() {
  // Relies on unsigned wrap-around; from state 1 it gives 2745024, so Random returns 41.
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}

uint32_t ClockSeed() {
  if (clockSeedOverridden) return clockSeedOverride;
  return static_cast<uint32_t>(std::time(nullptr));
}

void SetClockSeedOverride(bool enabled, uint32_t seed) {
  clockSeedOverridden = enabled;
  clockSeedOverride = seed;
}
}  // namespace Platform
