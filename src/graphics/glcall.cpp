#include "graphics/glcall.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

void BreakIfDebugged(const char*, const char*, int) {
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

GLFailureHandler failureHandler = BreakIfDebugged;

}  // namespace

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
  std::fflush(stdout);
  return false;
}

void SetGLFailureHandler(GLFailureHandler handler) {
  failureHandler = handler ? handler : BreakIfDebugged;
}

void OnGLCallFailed(const char* callText, const char* sourceFile, int line) {
  failureHandler(callText, sourceFile, line);
}
