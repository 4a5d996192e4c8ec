#include "platform/imguibackend.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/messages.h"
#include "platform/nativewindow.h"

namespace Platform {
namespace {

bool started = false;

void ForwardEvent(const SDL_Event& event) {
  if (started && ImGui::GetCurrentContext()) ImGui_ImplSDL2_ProcessEvent(&event);
}

}  // namespace

bool StartImGuiBackends(WindowHandle window, const char* glslVersion) {
  if (started) return true;
  if (!window || !window->sdlWindow || !window->glContext) return false;
  if (!ImGui_ImplSDL2_InitForOpenGL(window->sdlWindow, window->glContext)) return false;
  if (!ImGui_ImplOpenGL3_Init(glslVersion)) {
    ImGui_ImplSDL2_Shutdown();
    return false;
  }
  AddEventObserver(ForwardEvent);
  started = true;
  return true;
}

void ImGuiBackendsNewFrame() {
  if (!started) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
}

void ImGuiBackendsRender() {
  if (!started) return;
  ImDrawData* data = ImGui::GetDrawData();
  if (data && data->Valid) ImGui_ImplOpenGL3_RenderDrawData(data);
}

void StopImGuiBackends() {
  if (!started) return;
  RemoveEventObserver(ForwardEvent);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  started = false;
}

}  // namespace Platform
