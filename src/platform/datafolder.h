#pragma once
#include <string>
#include <vector>

// Where the game's data ("Resource Files") lives: $TAMSEL_DATA_DIR when set, else beside the
// executable, else <executable>/../share/tamsel (an installed or relocated tree), else the folder
// the build was configured to install into.
namespace Platform {

struct DataFolderSearch {
  std::string found;               // native path of the folder holding "Resource Files", or empty
  std::vector<std::string> tried;  // every folder looked in, in order
};

// The rule over given values (empty for unset), for tests.
DataFolderSearch FindDataFolder(const std::string& environmentOverride,
                                const std::string& executableFolder,
                                const std::string& installedFolder);
// The same for this process.
DataFolderSearch FindDataFolder(const std::string& installedFolder);

// The folder of the running executable (/proc/self/exe), empty when unknown.
std::string ExecutableFolder();

}  // namespace Platform
