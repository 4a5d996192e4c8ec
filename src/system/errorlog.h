#pragma once
#include <string>

// The user's Documents folder followed by "\Tamsel" (Windows spelling), set first thing in
// System::Load. Empty means the working folder.
extern std::string documentsFolder;

// documentsFolder + "\" + fileName; just fileName (the working folder) while no folder is known.
std::string MakeDocumentsPath(const std::string& fileName);

// The one fatal check: when ok is false, writes the report to ErrorLog.txt in documentsFolder
// and ends the process with kCriticalErrorExitCode. message may be null. expression and
// sourceFile are the texts the report names ("System::Load(hInstance, mainWindow)", "main").
void LogCriticalError(bool ok, const char* message, const char* expression,
                      const char* sourceFile,
                      // The builtin (not std::source_location) so the clang fuzz build compiles it too.
                      unsigned line = __builtin_LINE());

// A failed check is a failure, not a normal end: the process exit code says so.
constexpr int kCriticalErrorExitCode = 1;

// The report text a failed check writes, CRLF line ends included.
std::string FormatCriticalErrorReport(const char* message, const char* expression,
                                      const char* sourceFile, unsigned line);
