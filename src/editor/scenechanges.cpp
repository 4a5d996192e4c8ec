#include "editor/scenechanges.h"

#include <string>

#include "editor/editorwindow.h"
#include "objects/debugconsole.h"
#include "objects/scene.h"
#include "objects/scenelist.h"

namespace SceneChanges {
namespace {

constexpr int kFramesBetweenLooks = 15;
std::string savedText;
bool touched = false;
bool unsaved = false;
int framesSinceLook = 0;

std::string CurrentText() { return currentScene ? SceneToText(*currentScene) : std::string(); }

void Look() {
  unsaved = CurrentText() != savedText;
  touched = false;
  framesSinceLook = 0;
}

}  // namespace

void Baseline() {
  savedText = CurrentText();
  touched = unsaved = false;
}

void Touch() { touched = true; }

bool Unsaved() {
  if (touched) Look();
  return unsaved;
}

bool UnsavedMark() {
  if (touched && ++framesSinceLook >= kFramesBetweenLooks) Look();
  return unsaved;
}

void Discard() {
  savedText = CurrentText();
  touched = unsaved = false;
}

bool Save() {
  if (!currentScene) return false;
  if (!SaveScene(currentScene)) {
    const std::string message = "The scene could not be saved to \"" + currentScene->path + "\"; it stays unsaved.";
    LogDebugConsole(message);
    ShowEditorError("Save Scene", message, "OK");
    return false;
  }
  Baseline();
  return true;
}

void Guard(std::function<void()> action) {
  if (!action) return;
  if (!ChoiceModal || !Unsaved()) {
    action();
    return;
  }
  const std::string name = currentScene ? currentScene->name : std::string();
  AskThreeWay("Unsaved changes", "The scene \"" + name + "\" has changes that are not saved.", "Save",
              [action] {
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
