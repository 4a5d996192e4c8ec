#include "system/graphicsstartup.h"

#include <GL/glew.h>

#include <cstdio>

#include "platform/window.h"
#include "system/window.h"

namespace Graphics {

bool Load(Window* window) { return window && Platform::IsWindow(window->hwnd); }

bool Initialize(Window* window) {
  if (!window) return false;
  window->hglrc = Platform::CreateGLContext(window->hwnd);
  if (!window->hglrc) return false;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  while (glGetError() != GL_NO_ERROR) {
  }
  const GLubyte* version = glGetString(GL_VERSION);
  std::printf("OpenGL Version %s\n", version ? reinterpret_cast<const char*>(version) : "");
  // CheckGLCall("glGetString(GL_VERSION)", "graphics\\graphics", line);  -- the GL call check
  return true;
}

}  // namespace Graphics
