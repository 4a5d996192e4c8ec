/*
 * Reads the command line, answers a version or help request at once, and otherwise prepares the
 * process and runs the program, whose result becomes the exit code.
 */
#include <cstdio>

#include "platform/heap.h"
#include "system/crashlog.h"
#include "system/shell/commandline.h"
#include "system/shell/program.h"
#include "system/shell/system.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  if (commandLine.action == CommandLineAction::PrintVersion) {
    std::printf("tamsel %s\n", TAMSEL_VERSION);
    return 0;
  }
  if (commandLine.action == CommandLineAction::PrintHelp) {
    std::printf("%s", HelpText(TAMSEL_INSTALL_DATA_DIR).c_str());
    return 0;
  }
  for (const std::string& argument : commandLine.ignored) {
    std::fprintf(stderr, "Ignored argument: %s (tamsel --help lists what is read)\n",
                 argument.c_str());
  }
  // First: a crash anywhere after this leaves a line in ErrorLog.txt.
  CrashLog::Install();
  System::EnterDataFolder(TAMSEL_INSTALL_DATA_DIR);
  Platform::KeepFrameHeap();
  const int exitCode = RunProgram();
  // Runs only once RunProgram has returned; an exit from inside it would skip this call.
  CrashLog::EndNormally();
  return exitCode;
}
