#include "managers/generationtick.h"

#include "platform/random.h"

void RunGenerationTicks(float& timer, float dt, float tick, int chance, const std::function<void()>& attempt) {
  timer += dt;
  if (!(tick > 0.0f)) return;
  int ticks = 0;
  while (timer > tick) {
    if (++ticks > kMaxTicksPerStep) {
      timer = 0.0f;
      return;
    }
    timer -= tick;
    const int roll = Platform::Random() % 100 + 1;
    if (roll <= chance) attempt();
  }
}

int RandomRemainder(int divisor) {
  const int value = Platform::Random();
  return divisor == 0 ? 0 : value % divisor;
}

float RandomFraction() { return static_cast<float>(Platform::Random()) / static_cast<float>(Platform::kRandMax); }
