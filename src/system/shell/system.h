#pragma once
#include <string>
#include <vector>

// Start-up and shut-down of the whole program.
namespace System {
// Every start-up step in order, each checked at once: a failure writes ErrorLog.txt and ends the
// process. Returns true when it returns at all.
bool Load();
// Primes the key arrays and the two debug drawers.
void Initialize();
// Releases GL resources, windows, key arrays, sounds and the engine-wide objects.
void Unload();
// Makes the folder holding "Resource Files" the working folder (see platform/datafolder.h), so the
// game runs from anywhere; when none is found, remembers the folders tried for the report.
void EnterDataFolder(const std::string& installedFolder);
}  // namespace System

// The folders EnterDataFolder looked in without finding the data; empty when it found them or was
// not called (tests run in the build folder).
extern std::vector<std::string> dataFoldersTried;

// The report of a missing resource folder: where it was looked for.
std::string ResourceFolderNotFoundMessage(const std::string& resourceFolder);

// Start-up's camera: position, zoom and roll from config, then its matrices.
void SetUpCameraFromConfig();

// Finds the Documents folder, creates its "Tamsel" folder and sets documentsFolder; falls back to
// the working folder (documentsFolder empty) when that cannot be done. When the folder chosen
// cannot be written either, says so in a message box: progress would never be saved.
void SetUpDocumentsFolder();
