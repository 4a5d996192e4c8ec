#pragma once
#include <cstdint>

namespace Platform {
// Monotonic wall-clock milliseconds since video start-up (glibc's clock() counts CPU time instead).
uint32_t Ticks();
}  // namespace Platform
