#pragma once
#include "platform/window.h"

// Dear ImGui's SDL2 and OpenGL 3 back ends on one of our windows. The SDL events reach ImGui
// through the message pump's observer seam, so nothing above this layer sees SDL.
namespace Platform {

// Starts both back ends on the window's GL context; false when the window has none, or when they
// run on another window for the same ImGui context (stop them there first).
bool StartImGuiBackends(WindowHandle window, const char* glslVersion);
void ImGuiBackendsNewFrame();
// Draws ImGui's draw data when there is any.
void ImGuiBackendsRender();
// While the GL context they started on is still current: their objects are deleted in it.
void StopImGuiBackends();

}  // namespace Platform
