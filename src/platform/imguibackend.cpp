#include "platform/imguibackend.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cfloat>

#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/nativewindow.h"
#include "platform/window.h"

namespace Platform {
namespace {

bool started = false;
// The context the back ends keep their data in: one made after it (the old one destroyed without
// a stop) has none, and drawing it through them would fail.
ImGuiContext* startedFor = nullptr;
// The window they draw into, by SDL's id (never reused in a process): their shader, buffers and
// font texture live in its GL context and die with it.
uint32_t startedForWindow = 0;

bool StartedForThisContext() { return started && ImGui::GetCurrentContext() == startedFor; }

void ForwardEvent(const SDL_Event& event) {
  if (StartedForThisContext()) ImGui_ImplSDL2_ProcessEvent(&event);
}

// Under X, SDL's global pointer query goes stale while a button holds the pointer captured, so
// ImGui saw no drag move (a file never left the file view). The window's own mouse events do
// follow the pointer, held button or not.
// The back end gives the pointer up (-FLT_MAX) when the display's focus is elsewhere; the display is
// shared with other programs, so our own window events decide whether the pointer is ours.
bool PointerIsOurs(const ImGuiIO& io) {
  if (io.MousePos.x != -FLT_MAX) return true;
  WindowHandle focused = GetFocusWindow();
  return focused && focused->sdlId == startedForWindow && WindowHasKeyboardFocus(focused);
}

void FollowWindowPointer() {
  ImGuiIO& io = ImGui::GetIO();
  if (!PointerIsOurs(io)) return;
  const uint8_t buttons[3] = {kVkLeftButton, kVkRightButton, kVkMiddleButton};
  bool held = false;
  for (int i = 0; i < 3; ++i) {
    if (!IsKeyHeldNow(buttons[i])) continue;
    io.MouseDown[i] = true;
    held = true;
  }
  // Gone from the window with no button holding it: its last position would keep the item at the
  // edge hovered (SDL's query says it is elsewhere), so ImGui gets no pointer, as the back end gives.
  if (!CursorInWindow() && !held) {
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    return;
  }
  int x = 0;
  int y = 0;
  ReadCursorPosition(x, y);
  io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

bool StartImGuiBackends(WindowHandle window, const char* glslVersion) {
  if (StartedForThisContext()) return window && window->sdlId == startedForWindow;
  if (started) {  // their context is gone: its data went with it
    RemoveEventObserver(ForwardEvent);
    started = false;
  }
  if (!window || !window->sdlWindow || !window->glContext) return false;
  if (!ImGui_ImplSDL2_InitForOpenGL(window->sdlWindow, window->glContext)) return false;
  if (!ImGui_ImplOpenGL3_Init(glslVersion)) {
    ImGui_ImplSDL2_Shutdown();
    return false;
  }
  AddEventObserver(ForwardEvent);
  started = true;
  startedFor = ImGui::GetCurrentContext();
  startedForWindow = window->sdlId;
  return true;
}

void ImGuiBackendsNewFrame() {
  if (!StartedForThisContext()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  FollowWindowPointer();
}

void ImGuiBackendsRender() {
  if (!StartedForThisContext()) return;
  ImDrawData* data = ImGui::GetDrawData();
  if (data && data->Valid) ImGui_ImplOpenGL3_RenderDrawData(data);
}

void StopImGuiBackends() {
  if (!started) return;
  RemoveEventObserver(ForwardEvent);
  if (StartedForThisContext()) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  started = false;
  startedFor = nullptr;
  startedForWindow = 0;
}

}  // namespace Platform
