#pragma once
#include <functional>

// Whether the open scene holds changes that are not saved. Edits only mark the scene as
// possibly changed; its text is then compared with the text it had when it was loaded or last
// saved, so an edit undone again leaves nothing to save.
namespace SceneChanges {
// The scene as it is now is the saved one (after a load or a save).
void Baseline();
// Something may have changed the scene.
void Touch();
// Exact: compares the text when the scene was touched since the last look.
bool Unsaved();
// For the menu bar, every frame: the text is compared at most every few frames.
bool UnsavedMark();
// The user chose to drop the changes; nothing is asked again until the next baseline.
void Discard();
// Saves the open scene; false, with the reason shown, when it could not be written.
bool Save();
// Runs the action at once when nothing is unsaved; otherwise asks save, discard or cancel, and
// runs it after a successful save or a discard.
void Guard(std::function<void()> action);
}  // namespace SceneChanges
