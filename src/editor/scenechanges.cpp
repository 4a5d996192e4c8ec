/*
 * Tells whether the open scene differs from its saved state by comparing its serialized text with
 * savedText, and handles saving, renaming and the question asked before changes would be lost.
 * Touch only marks a possible change; the costly comparison is left to Look, which Unsaved runs at
 * once and UnsavedMark after a delay. Saving first searches for values that would break the file,
 * and resets the baseline only after the write succeeded.
 */
#include "editor/scenechanges.h"

#include <string>

#include "editor/editorwindow.h"
#include "editor/scenerecovery.h"
#include "objects/component.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"

namespace SceneChanges {
namespace {

constexpr int kFramesBetweenLooks = 15;
std::string savedText;
// Means the scene may have changed since the last comparison; unsaved holds that comparison's
// result.
bool touched = false;
bool unsaved = false;
int framesSinceLook = 0;

std::string CurrentText() { return currentScene ? SceneToText(*currentScene) : std::string(); }

// The first line of a component's values is its type name; every later line is a value.
bool ValueLineReadsAsMarker(const std::string& values) {
  // Starts at the first line break, which skips the type name. In "Mover\n$5" the break is at 5
  // and the character at 6 is "$", so the result is true.
  size_t start = values.find('\n');
  while (start != std::string::npos && start + 1 < values.size()) {
    const char first = values[start + 1];
    if (first == '$' || first == '~') return true;
    start = values.find('\n', start + 1);
  }
  return false;
}

// Searches depth first and describes the first match, or returns an empty string. With savedOnly,
// an object left out of saving is skipped together with its children.
std::string UnwritableIn(GameObject& object, bool savedOnly) {
  if (savedOnly && (object.isEditorObject || object.excludeFromSave)) return std::string();
  for (Component* component : object.components) {
    if (component && ValueLineReadsAsMarker(component->Serialize()))
      return "the object \"" + object.name + "\" (" + component->typeName + ")";
  }
  for (Transform* child : object.transform.children) {
    if (!child || !child->owner) continue;
    std::string found = UnwritableIn(*child->owner, savedOnly);
    if (!found.empty()) return found;
  }
  return std::string();
}

void Look() {
  unsaved = CurrentText() != savedText;
  touched = false;
  framesSinceLook = 0;
}

}  // namespace

// Declares the scene as it stands to be the saved state, so no comparison is needed.
void Baseline() {
  savedText = CurrentText();
  touched = unsaved = false;
}

// Compares with a given text instead, so the scene can count as unsaved straight away if it
// differs.
void BaselineTo(const std::string& savedFileText) {
  savedText = savedFileText;
  touched = true;
  Look();
}

const std::string& SavedText() { return savedText; }

void Touch() { touched = true; }

// Gives an exact answer for decisions, serializing the scene only if it was touched.
bool Unsaved() {
  if (touched) Look();
  return unsaved;
}

// Meant for calls on every draw: after a touch it may repeat the old answer for up to 14 calls,
// and compares on the 15th at the latest.
bool UnsavedMark() {
  if (touched && ++framesSinceLook >= kFramesBetweenLooks) Look();
  return unsaved;
}

// Does not bring back old values: the present text becomes the baseline, so the scene no longer
// counts as unsaved, and its recovery entry is dropped.
void Discard() {
  savedText = CurrentText();
  touched = unsaved = false;
  if (currentScene) SceneRecovery::Forget(currentScene->path);
}

std::string UnwritableValue(Scene& scene) {
  if (!scene.root) return std::string();
  for (Transform* child : scene.root->transform.children) {
    if (!child || !child->owner) continue;
    std::string found = UnwritableIn(*child->owner, true);
    if (!found.empty()) return found;
  }
  return std::string();
}

std::string UnwritableValue(GameObject& object) { return UnwritableIn(object, false); }

void PathMoved(const std::string& from, const std::string& to) {
  if (!currentScene || from.empty()) return;
  std::string& path = currentScene->path;
  if (path == from) {
    path = to;
  } else if (path.size() > from.size() && path.compare(0, from.size(), from) == 0 && path[from.size()] == '\\') {
    path = to + path.substr(from.size());
  } else {
    return;
  }
  currentScene->name = GetFileStem(path);
  if (currentScene->root) currentScene->root->name = currentScene->name;
}

bool Save() {
  if (!currentScene) return false;
  // Checked before SaveScene is called, so a scene with such a value never reaches the write.
  if (const std::string unwritable = UnwritableValue(*currentScene); !unwritable.empty()) {
    const std::string message = "The scene was not saved: a text of " + unwritable +
                                " begins with \"$\" or \"~\", which would break the file. Change it and save again.";
    LogDebugConsole(message);
    ShowEditorError("Save Scene", message, "OK");
    return false;
  }
  std::string reason;
  if (!SaveScene(currentScene, &reason)) {
    const std::string message =
        "The scene could not be saved to \"" + currentScene->path + "\" (" + reason + "); it stays unsaved.";
    LogDebugConsole(message);
    ShowEditorError("Save Scene", message, "OK");
    return false;
  }
  // Reached only after a successful write; on failure the scene keeps its unsaved state and its
  // recovery entry.
  Baseline();
  SceneRecovery::Forget(currentScene->path);
  return true;
}

bool SaveAs(const std::string& name) {
  if (!currentScene) return false;
  if (!IsNewSceneName(name) || name.empty()) {
    ShowEditorError("Save Scene As", "\"" + name + "\" cannot name a scene: it may not hold \\, / or \"..\".", "OK");
    return false;
  }
  const std::string oldPath = currentScene->path;
  const std::string oldName = currentScene->name;
  // Save writes to the scene's own path, so path and names are switched first and put back below
  // if it fails.
  currentScene->path = NewScenePath(name);
  currentScene->name = GetFileStem(currentScene->path);
  if (currentScene->root) currentScene->root->name = currentScene->name;
  if (Save()) {
    SceneRecovery::Forget(oldPath);  // its work is in the new file now
    return true;
  }
  currentScene->path = oldPath;
  currentScene->name = oldName;
  if (currentScene->root) currentScene->root->name = oldName;
  return false;
}

// Runs the action at once if nothing is unsaved or there is no ChoiceModal to ask with. Otherwise
// the answer decides, and Cancel has no callback, so the action is dropped.
void Guard(std::function<void()> action) {
  if (!action) return;
  if (!ChoiceModal || !Unsaved()) {
    action();
    return;
  }
  const std::string name = currentScene ? currentScene->name : std::string();
  AskThreeWay("Unsaved changes", "The scene \"" + name + "\" has changes that are not saved.", "Save",
              [action] {
                // A failed save stops the action, so the changes are not lost. The lambda holds
                // its own copy of action and does not depend on this call still running.
                if (Save()) action();
              },
              "Discard",
              [action] {
                Discard();
                action();
              },
              "Cancel");
}

}  // namespace SceneChanges
