#pragma once
#include <cstdint>

#include "platform/window.h"

// Frames paced to the screen: vsync through the driver where it allows, and a cap of the frame
// rate in any case (a driver may accept vsync yet never wait, as Xvfb's does), so a menu does not
// spin a core.
namespace Platform {

// Asks for adaptive vsync, else plain vsync, on the window's current context. True when the
// driver took either.
bool EnableVsync();
// The rate the cap holds: the refresh rate of the window's screen, 60 when unknown.
int FrameRateCap(WindowHandle window);
// Sleeps away what is left of the frame that began at the last call (the first call only starts
// the clock). A frame already longer than 1/framesPerSecond does not sleep.
void WaitForFrameEnd(int framesPerSecond);
// Nanoseconds still to wait for a frame of `frameNanoseconds` that took `elapsed` so far.
int64_t FrameWaitNanoseconds(int64_t elapsed, int64_t frameNanoseconds);

}  // namespace Platform
