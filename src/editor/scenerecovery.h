#pragma once
#include <string>

// A copy of the open scene's unsaved work, kept in the user's folder while the editor runs, so that
// work is not lost when the program ends without a save (killed, crashed, the machine down).
// The copy goes once the scene is saved or its changes are dropped; the next time the editor opens
// that scene it offers the copy back.
namespace SceneRecovery {
// Seconds between two writes of the copy while the scene has unsaved changes.
constexpr float kSecondsBetweenCopies = 5.0f;

// Where the copy of a scene (by its Windows path) is kept.
std::string CopyPath(const std::string& scenePath);
// Every fixed step: writes the copy when the scene holds unsaved work that the copy does not.
void Step(float seconds);
// Writes the copy now, without waiting for the next few seconds: the editor is left for a play or
// the program is ending, and the last edits would otherwise be only in memory.
void WriteNow();
// The scene of this path is saved, or its changes are dropped: its copy goes.
void Forget(const std::string& scenePath);
// Before the editor opens its scene: a copy the designer took back is what opens.
void OpenTakenBack();
// When the editor has opened a scene: asks to take a copy left behind back, if there is one that
// differs from the file. A copy taken back opens as unsaved changes of the scene.
void OfferBack();
// Forgets what was written earlier in the process (when the editor is entered).
void Reset();
}  // namespace SceneRecovery
