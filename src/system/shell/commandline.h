#pragma once
#include <string>
#include <vector>

// The game reads only --help and --version; any other argument is named on stderr and changes
// nothing (a launcher's leftovers must not stop the game).
enum class CommandLineAction { Play, PrintHelp, PrintVersion };

struct CommandLine {
  CommandLineAction action = CommandLineAction::Play;
  std::vector<std::string> ignored;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
std::string HelpText(const std::string& installedDataFolder);
