#pragma once
#include <string>

#include "platform/window.h"

namespace Platform {

// The GL_VERSION text of a plain context on the window (no version asked for), made and dropped
// at once: what an old driver offers when the 3.3 context is refused. Empty when none can be made.
std::string ProbeGLVersion(WindowHandle window);

}  // namespace Platform
