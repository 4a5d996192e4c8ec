/*
 * Reads the driver's version string through a throwaway GL context.
 */
#include "platform/glprobe.h"

#include <GL/gl.h>
#include <SDL.h>

#include "platform/nativewindow.h"

namespace Platform {

std::string ProbeGLVersion(WindowHandle window) {
  if (!IsWindow(window)) return std::string();
  // Attributes set for an earlier context would otherwise apply to this one too.
  SDL_GL_ResetAttributes();
  SDL_GLContext context = SDL_GL_CreateContext(window->sdlWindow);
  if (!context) return std::string();
  std::string version;
  if (SDL_GL_MakeCurrent(window->sdlWindow, context) == 0) {
    const GLubyte* text = glGetString(GL_VERSION);
    if (text) version = reinterpret_cast<const char*>(text);
  }
  // A context that was current before the call is not restored.
  SDL_GL_MakeCurrent(window->sdlWindow, nullptr);
  SDL_GL_DeleteContext(context);
  return version;
}

}  // namespace Platform
