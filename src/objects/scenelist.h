#pragma once
#include <string>
#include <vector>

struct Scene;

// The levels in order, from "Resource Files\Config\SceneConfig.ini" (one scene path a line), the
// loaded scene and the one to switch to at the next level or editor init.
extern std::vector<std::string> sceneList;
extern std::vector<std::string> editorSceneList;  // as the editor edits it
extern Scene* currentScene;                        // owned
extern int currentSceneIndex;                      // -1: loaded by path or not from the list
extern int pendingSceneIndex;                      // -1: none
extern std::string pendingScenePath;               // used when no index is pending
extern Scene* pendingScene;                        // owned; built by NewScene
extern std::string pendingSceneText;               // the level reads this scene (at pendingScenePath) next

constexpr const char* kSceneConfigPath = "Resource Files\\Config\\SceneConfig.ini";
constexpr const char* kNewSceneFolder = "Resource Files\\Scenes\\";

// Every non-empty line is a path (a line of blanks counts as non-empty).
std::vector<std::string> ParseSceneConfig(const std::string& text);
// False, lists unchanged, when the file cannot be read.
bool LoadSceneConfig();
// Writes editorSceneList (through a temporary file) and copies it into sceneList; false when the
// file could not be written, and then sceneList stays as it was.
bool ExportSceneConfig();

// The scene switch run by the level and editor inits.
void LoadPendingScene();
void UnloadScene();
// A name NewScene takes: no separator, no "..", no control character, so the file stays in
// kNewSceneFolder.
bool IsNewSceneName(const std::string& name);
std::string NewScenePath(const std::string& name);
// A new, empty scene in kNewSceneFolder, taken over at the next switch (the restart state).
// None, and nothing requested, for a name IsNewSceneName refuses, and for the name of a scene file
// that exists unless replaceExisting says the user chose to replace it.
Scene* NewScene(const std::string& name, bool replaceExisting = false);
// The next level of the list, or the win screen after the last one.
Scene* GoToNextScene();
bool SaveSceneCallback();

// What the switch asks of other modules. The render layers, the engine's components, the game
// and the editor install theirs at start-up (the program request points at nextState by
// default). Each may be emptied.
extern void (*clearSceneRenderLayers)();   // empty every render layer but 50 and 53
extern void (*clearEditorSelection)();     // EditorSelection::Clear
extern void (*clearInspectorTarget)();     // inspector target and primary selection to none
extern void (*requestProgramState)(int state);  // sets nextState
extern void (*showWinScreen)();            // ShowWinScreen
extern void (*resetTilemap)();             // 0 x 0 tiles for a new scene

constexpr int kRestartProgramState = 4;
