#include "platform/framepacing.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/nativewindow.h"

namespace Platform {
namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point frameStart{};
bool started = false;
}  // namespace

bool EnableVsync() {
  if (SDL_GL_SetSwapInterval(-1) == 0) return true;
  return SDL_GL_SetSwapInterval(1) == 0;
}

int FrameRateCap(WindowHandle window) {
  SDL_DisplayMode mode{};
  const int display = IsWindow(window) ? SDL_GetWindowDisplayIndex(window->sdlWindow) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 60;
  // Nonsense rates (0 for unknown, or absurd ones) fall back to the common 60.
  if (mode.refresh_rate < 30 || mode.refresh_rate > 500) return 60;
  return mode.refresh_rate;
}

int64_t FrameWaitNanoseconds(int64_t elapsed, int64_t frameNanoseconds) {
  if (elapsed < 0 || elapsed >= frameNanoseconds) return 0;
  return frameNanoseconds - elapsed;
}

void WaitForFrameEnd(int framesPerSecond) {
  const Clock::time_point now = Clock::now();
  if (!started || framesPerSecond <= 0) {
    started = true;
    frameStart = now;
    return;
  }
  const int64_t frame = 1000000000LL / framesPerSecond;
  const int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - frameStart).count();
  const int64_t wait = FrameWaitNanoseconds(elapsed, frame);
  if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
  // The next frame starts where this one should have ended, so small oversleeps do not add up;
  // after a long frame it starts now instead of racing to catch up.
  frameStart = wait > 0 ? frameStart + std::chrono::nanoseconds(frame) : Clock::now();
}

}  // namespace Platform
