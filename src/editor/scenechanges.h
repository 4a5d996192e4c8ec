#pragma once
#include <functional>
#include <string>

class GameObject;
struct Scene;

// Whether the open scene holds changes that are not saved. Edits only mark the scene as
// possibly changed; its text is then compared with the text it had when it was loaded or last
// saved, so an edit undone again leaves nothing to save.
namespace SceneChanges {
// The scene as it is now is the saved one (after a load or a save).
void Baseline();
// The saved text is the one given (the scene came back from a play with unsaved edits).
void BaselineTo(const std::string& savedFileText);
// The text the scene had when loaded or last saved.
const std::string& SavedText();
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
// Saves the open scene under a new name in the scene folder; the scene is then that file. False,
// reason shown and the scene's file unchanged, when it could not be written.
bool SaveAs(const std::string& name);
// What the file cannot hold: a text value whose line begins like a block marker ("$" or "~")
// would end its block when read back and cut the objects after it apart. Names the object and
// component; empty when everything can be written. The tree form includes the object itself.
std::string UnwritableValue(Scene& scene);
std::string UnwritableValue(GameObject& object);
// The browser renamed or moved a file or folder (Windows spelling): the open scene follows its
// file, so a save goes where the file now is and not back to the old name.
void PathMoved(const std::string& from, const std::string& to);
// Runs the action at once when nothing is unsaved; otherwise asks save, discard or cancel, and
// runs it after a successful save or a discard.
void Guard(std::function<void()> action);
}  // namespace SceneChanges
