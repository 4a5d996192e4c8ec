#pragma once
// Private to src/platform: the record behind a WindowHandle, shared by window.cpp and messages.cpp.
#include <SDL.h>

#include <cstdint>

#include "platform/window.h"

namespace Platform {

struct NativeWindow {
  SDL_Window* sdlWindow = nullptr;
  uint32_t sdlId = 0;
  WindowProcedure procedure = nullptr;
  SDL_GLContext glContext = nullptr;
  bool alive = false;
};

// The live window with this SDL id, or null (also for destroyed windows).
NativeWindow* FindWindowBySdlId(uint32_t sdlId);
// Focus as the pump saw it.
void SetFocusWindow(WindowHandle window);

}  // namespace Platform
