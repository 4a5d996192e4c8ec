#pragma once
#include <cstdint>

// The Windows C library's generator: the game divides rand() by 32767 and relies on its sequence.
namespace Platform {
constexpr int kRandMax = 32767;
void SeedRandom(uint32_t seed);
int Random();
// The seed start-up takes from the clock; tests fix it with SetClockSeedOverride.
uint32_t ClockSeed();
void SetClockSeedOverride(bool enabled, uint32_t seed);
}  // namespace Platform
