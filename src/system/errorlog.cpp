#include "system/errorlog.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/messagebox.h"

std::string documentsFolder;

std::string MakeDocumentsPath(const std::string& fileName) {
  // Without a known folder the report goes beside the program, never to the drive root.
  if (documentsFolder.empty()) return fileName;
  return documentsFolder + "\\" + fileName;
}

namespace {
// The report keeps at most 259 characters of each text, as its fixed buffers did.
std::string Clip(const char* text) {
  std::string clipped = text ? text : "";
  if (clipped.size() > 259) clipped.resize(259);
  return clipped;
}
}  // namespace

std::string FormatCriticalErrorReport(const char* message, const char* expression,
                                      const char* sourceFile, unsigned line) {
  std::string report;
  report += "Critical error evaluating (expression evaluated to false): \r\n";
  report += Clip(expression) + "\r\n\r\n";
  report += "The event occured at \r\n";
  report += Clip(sourceFile) + "\r\n";
  report += "at line " + std::to_string(line) + "\r\n\r\n";
  if (message) {
    report += "Additional information provided: " + std::string(message) + ".\r\n";
  } else {
    report += "No additional information provided.";
  }
  return report;
}

void LogCriticalError(bool ok, const char* message, const char* expression,
                      const char* sourceFile, unsigned line) {
  if (ok) return;
  const std::string path = MakeDocumentsPath("ErrorLog.txt");
  const std::string report = FormatCriticalErrorReport(message, expression, sourceFile, line);
  // An unwritable folder loses the report but must not keep the process alive.
  std::string where;
  if (!Platform::WriteTextFileAtomic(path, report)) {
    std::fprintf(stderr, "Critical error (ErrorLog.txt could not be written):\n%s\n",
                 report.c_str());
    where = "The report could not be written to " + Platform::NativePath(path) + ".";
  } else {
    std::fprintf(stderr, "Critical error: see %s\n", Platform::NativePath(path).c_str());
    where = "The full report is in " + Platform::NativePath(path) + ".";
  }
  // The player sees why the game ended, not only a window that never came.
  Platform::ShowErrorMessage("Tamsel cannot go on",
                             std::string(message ? message : "A start-up check failed") + "\n\n" +
                                 where);
  // Ends at once, the output flushed: the exit handlers would free (or, in a sanitized build,
  // report as leaks) everything the program holds in the middle of whatever it was doing.
  std::fflush(nullptr);
  std::_Exit(kCriticalErrorExitCode);
}
