/*
 * Clears, reads and reports GL's queued errors for the checks placed around GL calls.
 */
#include "graphics/glcall.h"

#include <cstdio>

#include "platform/debugger.h"

void DrainGLErrors() {
  // Bounded: a lost context can report errors forever.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

bool CheckGLCall(const char* callText, const char* sourceFile, int line) {
  GLenum code = glGetError();
  if (code == GL_NO_ERROR) return true;
  std::printf("[OpenGL Error]\nError code: 0x0%x\nIn file: %s at line %d\nFunction: %s\n", code,
              sourceFile, line, callText);
  // Flushed at once, so the report is visible before OnGLCallFailed can halt the program in a
  // debugger.
  std::fflush(stdout);
  return false;
}

void OnGLCallFailed(const char*, const char*, int) { Platform::DebugBreak(); }
