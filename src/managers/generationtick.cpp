/*
 * Turns elapsed time into chance rolls and supplies random and conversion helpers that accept
 * extreme values.
 */
#include "managers/generationtick.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/random.h"

void RunGenerationTicks(float& timer, float dt, float tick, int chance, const std::function<void()>& attempt) {
  timer += dt;
  // Written as a negation so that a NaN tick returns here too.
  if (!(tick > 0.0f)) return;
  int ticks = 0;
  while (timer > tick) {
    // Drops the backlog; this also ends the loop when tick is too small to change timer.
    if (++ticks > kMaxTicksPerStep) {
      timer = 0.0f;
      return;
    }
    timer -= tick;
    const int roll = Platform::Random() % 100 + 1;
    // Rolls run from 1 to 100, so a chance of 0 never passes and 100 always does.
    if (roll <= chance) attempt();
  }
}

int RandomRemainder(int divisor) {
  const int value = Platform::Random();
  return divisor == 0 ? 0 : value % divisor;
}

float RandomFraction() { return static_cast<float>(Platform::Random()) / static_cast<float>(Platform::kRandMax); }

int WholePart(float value) {
  if (!(value == value)) return 0;
  // Converting a float outside int's range is undefined, so the limits are tested first.
  if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int RandomBetween(int low, int high) {
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  const int span = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(high) - low, kMin, kMax));
  return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(low) + RandomRemainder(span), kMin, kMax));
}
