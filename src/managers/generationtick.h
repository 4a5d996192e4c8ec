#pragma once
#include <functional>

// The ambient managers' generation clock: every whole "Generation tick" in the timer rolls
// rand() % 100 + 1 and makes one launch attempt when the roll is within the chance.
// A tick that is not positive never fires; at most kMaxTicksPerStep fire in one step.
constexpr int kMaxTicksPerStep = 1000;

void RunGenerationTicks(float& timer, float dt, float tick, int chance, const std::function<void()>& attempt);

// rand() % divisor, with the draw made even when the divisor is 0 (which then gives 0).
int RandomRemainder(int divisor);
// The whole part of a value read from a file, held within int (NaN gives 0).
int WholePart(float value);
// low + rand() % (high - low), computed without overflow for any pair read from a file.
int RandomBetween(int low, int high);
// rand() / 32767.
float RandomFraction();
