/*
 * Brings up OpenGL for the main window and clears its colour buffer. Initialize creates the
 * context, checks its version, resets the binding cache and sets the blending. When creation
 * fails, a separate probe supplies the version text, so both failure paths get their message from
 * GLVersionProblem.
 */
#include "graphics/graphicsstartup.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>

#include "graphics/glcall.h"
#include "graphics/glstate.h"
#include "platform/framepacing.h"
#include "platform/glprobe.h"
#include "platform/window.h"
#include "system/window.h"

namespace Graphics {

bool Load(Window* window) { return window && Platform::IsWindow(window->hwnd); }

std::string GLVersionProblem(const std::string& version) {
  const std::string needed = "Tamsel needs OpenGL 3.3";
  if (version.empty()) return needed + "; the graphics driver offers no OpenGL at all.";
  // "3.3 (Compatibility Profile) Mesa ..." or "OpenGL ES 3.2 ...": the first digits are the version.
  const size_t digit = version.find_first_of("0123456789");
  // "4.6.0" gives 4 and 6 and passes; "3.2" fails on the minor number. OpenGL ES texts are refused
  // whatever their number, since ES versions are counted separately.
  if (digit != std::string::npos && version.compare(0, 9, "OpenGL ES") != 0) {
    char* end = nullptr;
    const long major = std::strtol(version.c_str() + digit, &end, 10);
    // strtol stops at the first non-digit, so the minor number is read when a dot follows
    // directly; otherwise it counts as 0.
    const long minor = (end && *end == '.') ? std::strtol(end + 1, nullptr, 10) : 0;
    if (major > 3 || (major == 3 && minor >= 3)) return std::string();
  }
  return needed + "; the graphics driver offers OpenGL " + version +
         ". A newer driver (or Mesa's software renderer) would run it.";
}

bool Initialize(Window* window, std::string* problem) {
  if (!window) return false;
  window->hglrc = Platform::CreateGLContext(window->hwnd);
  if (!window->hglrc) {
    if (problem) *problem = GLVersionProblem(Platform::ProbeGLVersion(window->hwnd));
    return false;
  }
  const GLubyte* offered = glGetString(GL_VERSION);
  // A null version string is treated as empty, which yields the message about no OpenGL at all.
  const std::string versionProblem = GLVersionProblem(offered ? reinterpret_cast<const char*>(offered) : "");
  if (!versionProblem.empty()) {
    if (problem) *problem = versionProblem;
    return false;
  }
  // Missing vsync is printed but does not fail the start.
  if (!Platform::EnableVsync()) std::printf("Vsync is not available; the frame rate is capped.\n");
  // Has to come before any cached bind in this context, so that bindings and names from an earlier
  // one are not taken as current.
  GLState::OnNewContext();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Empties the error queue so that the check below speaks for glGetString alone.
  DrainGLErrors();
  const GLubyte* version = glGetString(GL_VERSION);
  std::printf("OpenGL Version %s\n", version ? reinterpret_cast<const char*>(version) : "");
  if (!CheckGLCall("glGetString(GL_VERSION)", "graphics\\graphics", __LINE__)) {
    OnGLCallFailed("glGetString(GL_VERSION)", "graphics\\graphics", __LINE__);
  }
  return true;
}

void ClearColourBuffer(const char* sourceFile) {
  // The check is written out instead of using GL_CALL, because the macro would report this file
  // rather than the caller's.
  DrainGLErrors();
  glClear(GL_COLOR_BUFFER_BIT);
  if (!CheckGLCall("glClear(GL_COLOR_BUFFER_BIT)", sourceFile, __LINE__)) {
    OnGLCallFailed("glClear(GL_COLOR_BUFFER_BIT)", sourceFile, __LINE__);
  }
}

}  // namespace Graphics
