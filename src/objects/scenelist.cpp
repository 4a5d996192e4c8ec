/*
 * Keeps the level list, the loaded scene and the request for the next one, and carries out the
 * switch between them. NewScene and GoToNextScene leave a request and ask for a program state;
 * LoadPendingScene later acts on it, taking a ready-built scene before a list index and an index
 * before a path. Steps that belong to other modules run through function pointers, which are
 * tested for null before each call.
 */
#include "objects/scenelist.h"

#include <sstream>

#include "objects/addcomponentbyname.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "platform/files.h"
#include "system/programstate.h"

std::vector<std::string> sceneList;
std::vector<std::string> editorSceneList;
Scene* currentScene = nullptr;
int currentSceneIndex = -1;
int pendingSceneIndex = -1;
std::string pendingScenePath;
Scene* pendingScene = nullptr;
std::string pendingSceneText;

namespace {

void RequestNextState(int state) {
  nextState = static_cast<ProgramStateId>(state);
}

}  // namespace

void (*clearSceneRenderLayers)() = nullptr;
void (*clearEditorSelection)() = nullptr;
void (*clearInspectorTarget)() = nullptr;
void (*requestProgramState)(int state) = RequestNextState;
void (*showWinScreen)() = nullptr;
void (*resetTilemap)() = nullptr;

namespace {

void Call(void (*hook)()) {
  if (hook != nullptr) hook();
}

// Forgets pendingScene without deleting it: by then currentScene has taken it over, or it was null
// already.
void ClearPending() {
  pendingSceneIndex = -1;
  pendingScene = nullptr;
  pendingScenePath.clear();
}

// The layers are emptied while the scene's objects still exist. The pointer is reset because the
// import that may follow can yield no scene.
void DeleteCurrentScene() {
  Call(clearSceneRenderLayers);
  delete currentScene;
  currentScene = nullptr;
}

}  // namespace

std::vector<std::string> ParseSceneConfig(const std::string& text) {
  std::vector<std::string> paths;
  for (std::string& line : Platform::SplitLines(text)) {
    // Skipped lines take no index: the lines "a", "", "b" put a at 0 and b at 1.
    if (!line.empty()) paths.push_back(std::move(line));
  }
  return paths;
}

bool LoadSceneConfig() {
  std::string text;
  if (!Platform::ReadFile(kSceneConfigPath, text)) return false;
  sceneList = ParseSceneConfig(text);
  editorSceneList = sceneList;
  return true;
}

bool ExportSceneConfig() {
  std::string text;
  for (const std::string& path : editorSceneList) text += path + "\n";
  std::string error;
  if (!Platform::WriteTextFileAtomic(kSceneConfigPath, text, &error)) {
    LogDebugConsole(std::string("Could not save ") + kSceneConfigPath + ": " + error);
    return false;
  }
  // Copied only after the write succeeded, so the list in use does not run ahead of the file.
  sceneList = editorSceneList;
  return true;
}

void LoadPendingScene() {
  Call(clearInspectorTarget);

  if (pendingScene != nullptr) {
    // Normally the editor has unloaded the old scene already; never leak it if it has not.
    if (currentScene != nullptr && currentScene != pendingScene) DeleteCurrentScene();
    currentScene = pendingScene;
    currentSceneIndex = pendingSceneIndex;
    ClearPending();
    return;
  }
  if (pendingSceneIndex < 0 && pendingScenePath.empty()) return;

  std::string path = pendingScenePath;
  if (pendingSceneIndex >= 0) {
    // With 3 scenes, index 2 is the last valid one and 3 is refused. The refused request is
    // dropped, so the next switch does not meet it again.
    if (static_cast<size_t>(pendingSceneIndex) >= sceneList.size()) {
      LogDebugConsole("Scene index " + std::to_string(pendingSceneIndex) + " is not in the scene list (" +
                      std::to_string(sceneList.size()) + " scenes); the scene stays");
      ClearPending();
      return;
    }
    path = sceneList[static_cast<size_t>(pendingSceneIndex)];
  }

  // The old scene goes before the import, so a failed import leaves currentScene null instead of
  // the old level. For a switch by path, the index stored below is -1.
  DeleteCurrentScene();
  currentScene = ImportScene(path);
  currentSceneIndex = pendingSceneIndex;
  ClearPending();
}

void UnloadScene() {
  Call(clearEditorSelection);
  DeleteCurrentScene();
  Call(clearInspectorTarget);
}

bool IsNewSceneName(const std::string& name) {
  if (name.find("..") != std::string::npos) return false;
  // Without the cast, bytes above 0x7F are negative where char is signed and would be refused as
  // control characters.
  for (const char c : name)
    if (c == '\\' || c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

std::string NewScenePath(const std::string& name) { return kNewSceneFolder + name + ".scn"; }

Scene* NewScene(const std::string& name, bool replaceExisting) {
  if (!IsNewSceneName(name)) {
    LogDebugConsole("\"" + name + "\" cannot name a scene: no separators or \"..\"");
    return nullptr;
  }
  std::string path = NewScenePath(name);
  if (!replaceExisting && Platform::FileExists(path)) {
    LogDebugConsole("A scene named \"" + name + "\" exists already: no new scene replaces it unasked");
    return nullptr;
  }
  delete pendingScene;  // an earlier new scene that was never taken over
  pendingScene = new Scene(path, nullptr);
  // The root comes second because it takes its name from the scene.
  pendingScene->root = new GameObject(pendingScene->name);
  pendingScene->rootTransform = &pendingScene->root->transform;
  // The tiles a designer paints show at once: the scene has the object that draws them.
  auto* tilemap = new GameObject("Tilemap");
  tilemap->layerID = 5;
  AddComponentByName("class TilemapRenderer", tilemap);
  pendingScene->root->transform.AddChild(tilemap);
  if (requestProgramState != nullptr) requestProgramState(kRestartProgramState);
  Call(resetTilemap);
  return pendingScene;
}

// Counts in signed 64 bits, since size() - 1 would wrap for an empty list. With 3 scenes, index 0
// requests 1, index 2 shows the win screen, and -1 (not from the list) requests 0. The next level
// is imported later by LoadPendingScene, so a null result does not mean the request failed.
Scene* GoToNextScene() {
  long long last = static_cast<long long>(sceneList.size()) - 1;
  if (static_cast<long long>(currentSceneIndex) == last) {
    Call(showWinScreen);
    return currentScene;
  }
  long long next = static_cast<long long>(currentSceneIndex) + 1;
  if (next < 0 || next > last) return nullptr;
  pendingSceneIndex = static_cast<int>(next);
  if (requestProgramState != nullptr) requestProgramState(kRestartProgramState);
  return pendingScene;
}

bool SaveSceneCallback() {
  return SaveScene();
}
