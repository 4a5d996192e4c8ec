#include "editor/scenerecovery.h"

#include <cstdio>

#include "editor/editorwindow.h"
#include "editor/scenechanges.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "system/debugconsole.h"
#include "system/errorlog.h"
#include "system/programstate.h"

namespace SceneRecovery {
namespace {

constexpr const char* kFolder = "Recovery";
float secondsSinceCopy = kSecondsBetweenCopies;
std::string copiedText;  // what the copy on the disk holds
std::string copiedPath;
// A copy taken back: read when the editor opens again (the scene it replaces is gone by then),
// with the file's text as the baseline.
struct TakenBack {
  bool pending = false;
  std::string scenePath, copy, fileText;
  int index = -1;
};
TakenBack takenBack;

std::string FolderPath() { return MakeDocumentsPath(kFolder); }

void RemoveCopy(const std::string& path) {
  if (Platform::FileExists(path)) std::remove(Platform::NativePath(path).c_str());
}

// The scene, with its unsaved work, opens again through the editor's restart.
void TakeBack(const std::string& scenePath, const std::string& copy, const std::string& fileText) {
  takenBack = {true, scenePath, copy, fileText, currentSceneIndex};
  pendingScenePath = scenePath;  // what opens should the copy not read
  nextState = Restart;
}

}  // namespace

std::string CopyPath(const std::string& scenePath) {
  // One flat name per scene path, so two scenes of one name in two folders keep two copies.
  std::string name;
  for (char c : scenePath) name += (c == '\\' || c == '/' || c == ' ' || c == ':') ? '_' : c;
  return FolderPath() + "\\" + name;
}

void Step(float seconds) {
  secondsSinceCopy += seconds;
  // The first unsaved edit is copied at once, later ones at most every few seconds.
  if (secondsSinceCopy < kSecondsBetweenCopies) return;
  WriteNow();
}

void WriteNow() {
  if (!currentScene || !SceneChanges::Unsaved()) return;
  secondsSinceCopy = 0.0f;
  const std::string text = SceneToText(*currentScene);
  if (text == copiedText && currentScene->path == copiedPath) return;
  std::string error;
  const std::string path = CopyPath(currentScene->path);
  if (!Platform::CreateDirectories(FolderPath()) || !Platform::WriteTextFileAtomic(path, text, &error)) {
    // Said once for each failing text, not every few seconds.
    if (copiedText != text)
      LogDebugConsole("The copy of the unsaved work could not be written to \"" + path + "\" (" + error + ")");
    copiedText = text;
    return;
  }
  copiedText = text;
  copiedPath = currentScene->path;
}

void Forget(const std::string& scenePath) {
  RemoveCopy(CopyPath(scenePath));
  if (copiedPath == scenePath) copiedText.clear();
  secondsSinceCopy = kSecondsBetweenCopies;
}

void OpenTakenBack() {
  if (!takenBack.pending) return;
  Scene* recovered = ImportSceneText(takenBack.scenePath, takenBack.copy);
  if (!recovered) {
    LogDebugConsole("The copy of the unsaved work of \"" + takenBack.scenePath + "\" could not be read; the scene opens as saved.");
    takenBack = TakenBack();
    return;
  }
  pendingScenePath.clear();
  pendingScene = recovered;
  pendingSceneIndex = takenBack.index;
}

void OfferBack() {
  if (!currentScene) return;
  if (takenBack.pending) {
    if (currentScene->path == takenBack.scenePath) SceneChanges::BaselineTo(takenBack.fileText);
    takenBack = TakenBack();
    return;
  }
  const std::string path = CopyPath(currentScene->path);
  std::string copy;
  if (!Platform::FileExists(path) || !Platform::ReadFile(path, copy)) return;
  const std::string fileText = SceneChanges::SavedText();
  if (Platform::ToCrlf(copy) == Platform::ToCrlf(fileText)) {
    RemoveCopy(path);
    return;
  }
  const std::string scenePath = currentScene->path;
  AskChoice("Recover unsaved work",
            "The scene \"" + currentScene->name +
                "\" has work that was never saved: the editor ended without a save.\n"
                "Take it back? (No deletes that copy.)",
            [scenePath, copy, fileText] { TakeBack(scenePath, copy, fileText); },
            [path] { RemoveCopy(path); });
}

void Reset() {
  secondsSinceCopy = kSecondsBetweenCopies;
  copiedText.clear();
  copiedPath.clear();
  takenBack = TakenBack();
}

}  // namespace SceneRecovery
