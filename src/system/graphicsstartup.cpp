/*
 * Brings up OpenGL for a window and clears its colour buffer. Initialize must succeed before
 * ClearColourBuffer is used, as GL calls need a context.
 */
#include "system/graphicsstartup.h"

#include <GL/glew.h>

#include <cstdio>

#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "platform/window.h"
#include "system/window.h"

namespace Graphics {

bool Load(Window* window) { return window && Platform::IsWindow(window->hwnd); }

bool Initialize(Window* window) {
  if (!window) return false;
  window->hglrc = Platform::CreateGLContext(window->hwnd);
  if (!window->hglrc) return false;
  GLState::OnNewContext();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // GL errors stay recorded until they are read, so they are emptied first and the check below
  // judges glGetString alone.
  DrainGLErrors();
  const GLubyte* version = glGetString(GL_VERSION);
  // glGetString returns null on an error, and printf must not be given null for %s.
  std::printf("OpenGL Version %s\n", version ? reinterpret_cast<const char*>(version) : "");
  if (!CheckGLCall("glGetString(GL_VERSION)", "graphics\\graphics", __LINE__)) {
    OnGLCallFailed("glGetString(GL_VERSION)", "graphics\\graphics", __LINE__);
  }
  return true;
}

void ClearColourBuffer(const char* sourceFile) {
  DrainGLErrors();
  glClear(GL_COLOR_BUFFER_BIT);
  if (!CheckGLCall("glClear(GL_COLOR_BUFFER_BIT)", sourceFile, __LINE__)) {
    OnGLCallFailed("glClear(GL_COLOR_BUFFER_BIT)", sourceFile, __LINE__);
  }
}

}  // namespace Graphics
