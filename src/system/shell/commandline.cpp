/*
 * Turns the arguments into one action plus a list of those not understood, and builds the help
 * text. Nothing is printed here; that is left to the caller.
 */
#include "system/shell/commandline.h"

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine commandLine;
  for (int i = 1; i < argc; ++i) {
    // A null entry is read as an empty string, which ends up among the ignored arguments.
    const std::string argument = argv[i] ? argv[i] : "";
    if (argument == "--help" || argument == "-h") {
      commandLine.action = CommandLineAction::PrintHelp;
      return commandLine;  // help wins over anything after it
    }
    if (argument == "--version") {
      // The loop goes on after this, so "--version --help" still gives help and later unknown
      // arguments are still collected.
      commandLine.action = CommandLineAction::PrintVersion;
    } else {
      commandLine.ignored.push_back(argument);
    }
  }
  return commandLine;
}

std::string HelpText(const std::string& installedDataFolder) {
  return "Usage: tamsel [--help | --version]\n"
         "A 2D action platformer with its own scene editor (Ctrl+Shift+F2 in a level).\n"
         "\n"
         "  --help     show this text and end\n"
         "  --version  show the version and end\n"
         "\n"
         "The game reads \"Resource Files\" from $TAMSEL_DATA_DIR when it is set, else from\n"
         "beside the program, from ../share/tamsel beside it, or from " + installedDataFolder + ".\n"
         "Per-user files (config.txt, options.txt, imgui.ini, ErrorLog.txt) are kept in the\n"
         "Tamsel folder of the Documents folder.\n";
}
