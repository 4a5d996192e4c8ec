#pragma once

struct Scene;
class GameObject;

// Program state 2, the game itself: imports the first scene of the scene list, runs a scene in
// fixed steps in a fixed order, draws it with the cursor and the debug overlays, pauses the
// game's sounds while the window is unfocused and serves the developer hot keys. A scene change
// is a restart of this state: free, then init, which loads the pending scene.

extern Scene* levelScene;
extern GameObject* cursorRoot;
extern bool levelHasFocus;
extern bool levelHadFocus;
extern bool stepMode;  // single-step mode (Ctrl+Shift+9 released); kept across scene changes
// Shown on screen for as long as step mode holds the game.
constexpr const char* kStepModeNotice = "Single step: 0 runs one step, Ctrl+Shift+9 resumes";

constexpr const char* kCursorParentPrefab = "Resource Files\\Prefabs\\CustomCursorParent.pfb";
constexpr const char* kMenuCursorPrefab = "Resource Files\\Prefabs\\CustomMenuCursor.pfb";
constexpr const char* kLevelCursorPrefab = "Resource Files\\Prefabs\\CustomLevelCursor.pfb";

namespace LevelState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
// One fixed step.
void FixedUpdate();
}  // namespace LevelState
