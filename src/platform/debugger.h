#pragma once

namespace Platform {

// True when a tracer (gdb, lldb) is attached to the process.
bool IsDebuggerAttached();

// Stops in the debugger when one is attached; otherwise returns at once so the program goes on.
// A handler installed by a test replaces the stop (null restores it).
using DebugBreakHandler = void (*)();
void SetDebugBreakHandler(DebugBreakHandler handler);
void DebugBreak();

}  // namespace Platform
