#pragma once
#include <string>

// Start-up and shut-down of the whole program.
namespace System {
// Every start-up step in order, each checked at once: a failure writes ErrorLog.txt and ends the
// process. Returns true when it returns at all.
bool Load();
// Primes the key arrays and the two debug drawers.
void Initialize();
// Releases GL resources, windows, key arrays, sounds and the engine-wide objects.
void Unload();
}  // namespace System

// Start-up's camera: position, zoom and roll from config, then its matrices.
void SetUpCameraFromConfig();

// Finds the Documents folder, creates its "Tamsel" folder and sets documentsFolder; falls back to
// the working folder (documentsFolder empty) when that cannot be done.
void SetUpDocumentsFolder();
