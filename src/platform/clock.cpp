/*
 * Reads SDL's millisecond counter, which wraps after about 49 days.
 */
#include "platform/clock.h"

#include <SDL.h>

namespace Platform {
uint32_t Ticks() { return SDL_GetTicks(); }
}  // namespace Platform
