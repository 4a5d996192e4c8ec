#pragma once
#include <GL/glew.h>

// Every GL call that can fail goes through GL_CALL: stale errors are drained first so that the
// check reports this call only, then CheckGLCall reads one code and prints the report. A failed
// check stops in an attached debugger (Platform::DebugBreak); otherwise the program goes on.
bool CheckGLCall(const char* callText, const char* sourceFile, int line);

// Drops every queued GL error (left by unwrapped calls).
void DrainGLErrors();

// True once the GL entry points are loaded (a context exists); components built without one,
// as logic tests build them, skip their GL work.
inline bool GLReady() { return glGenVertexArrays != nullptr; }

// What a failed check does (stop in an attached debugger); for checks made outside GL_CALL.
void OnGLCallFailed(const char* callText, const char* sourceFile, int line);

// The one macro of the renderer: it is what lets the report carry the call as written.
#define GL_CALL(call)                                   \
  do {                                                  \
    DrainGLErrors();                                    \
    call;                                               \
    if (!CheckGLCall(#call, __FILE__, __LINE__))        \
      OnGLCallFailed(#call, __FILE__, __LINE__);        \
  } while (0)
