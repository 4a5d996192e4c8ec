#pragma once
#include <GL/glew.h>

// Every GL call that can fail goes through GL_CALL: stale errors are drained first so that the
// check reports this call only, then CheckGLCall reads one code and prints the report.
bool CheckGLCall(const char* callText, const char* sourceFile, int line);

// Drops every queued GL error (left by unwrapped calls).
void DrainGLErrors();

// Called after a failed check. The default stops in an attached debugger and otherwise lets the
// program go on; tests install their own to count failures.
using GLFailureHandler = void (*)(const char* callText, const char* sourceFile, int line);
void SetGLFailureHandler(GLFailureHandler handler);
void OnGLCallFailed(const char* callText, const char* sourceFile, int line);

// The one macro of the renderer: it is what lets the report carry the call as written.
#define GL_CALL(call)                                   \
  do {                                                  \
    DrainGLErrors();                                    \
    call;                                               \
    if (!CheckGLCall(#call, __FILE__, __LINE__))        \
      OnGLCallFailed(#call, __FILE__, __LINE__);        \
  } while (0)
