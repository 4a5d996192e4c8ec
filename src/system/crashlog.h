#pragma once
#include <string>

// A crash leaves a trace. A fatal signal (invalid memory access, bus error, illegal instruction,
// arithmetic fault, abort) or an exception nobody caught writes a short report to ErrorLog.txt
// and to the standard error, then the program ends as it would have without the handler (the
// signal's own default action, so a core is kept where the system keeps one). The signal side
// writes only from buffers filled beforehand, with async-signal-safe calls.
namespace CrashLog {

// Installs the handlers (on their own stack, so a stack overflow is reported too), the
// terminate handler, and an exit hook: a call to exit() before EndNormally (a library that ends
// the process, as Xlib does when the display connection is lost) is reported with its code.
// Safe to call again.
void Install();
// The program reached its own end: a following exit is not reported.
void EndNormally();
// The file the report goes to, a native path; "ErrorLog.txt" in the working folder until set.
void SetReportPath(const std::string& nativePath);
// One short line naming what the program was doing ("level Resource Files\Scenes\Hollow.scn").
void SetContext(const std::string& what);

}  // namespace CrashLog
