#pragma once
#include <vector>

#include "graphics/mathutils.h"

class GameObject;
class Transform;
class Collider;
class ContentFitter;
class InteractableUI;

// What the level state needs of the game UI (pause and menu pages, the UI pass) and of the
// editor's object-info text, in the least form that lets a level run: the globals, the pause
// toggle and the page lookups. The UI pass itself and the object-info chunks are left to their
// own modules; the calls stand in the level's step order.

extern bool isGameRunning_;  // false while paused or showing the win screen
extern GameObject* pausePage_;
extern GameObject* winScreenPage_;
extern GameObject* uiManagerObject_;
extern Transform* uiRoot_;
extern vec2 uiRootScale_;
extern ContentFitter* uiContentFitter_;
extern std::vector<InteractableUI*> InteractableUIList;
extern Collider* cursorCollider_;

// Scenes in which neither the pause key nor focus loss pauses (menus, cutscenes).
bool IsUnpausableScene(int sceneIndex);

// The pages "Pause", "Control Body", "Control Face", "Control Controller", "Credits",
// "Win Screen" and "Are you sure" below uiRoot_; every run of a scene starts unpaused.
void FindMenuPages();
// Escape released or pad Start pressed toggles the pause, except in the unpausable scenes.
void UpdatePauseInput();
// The per-step UI pass (mouse and pad navigation of the UI elements): its own module's.
void UpdateInteractableUI();
void CollectInteractableUI(Transform* root);
// Scales the content fitter's object to the camera view: its own module's.
void FitUIToView();
void ShowWinScreen();

// The object-info text of the editor: 64 chunks of 8 text lines drawn by the level while
// showObjectInfo is set (Ctrl+Shift+F6).
extern bool showObjectInfo;

namespace GOInfoVisualizer {

constexpr int kChunkCount = 64;
constexpr int kLinesPerChunk = 8;

struct Line {
  GameObject* text = nullptr;
  bool used = false;
};
struct Chunk {
  bool used = false;
  Line lines[kLinesPerChunk];
};

extern GameObject* infoParent;
extern std::vector<Chunk> chunks;

bool Load();
bool Initialize();
// The level's draw: the used lines of the chunks in use; every slot but the first is then freed,
// so lines are added again each frame.
void DrawUsedLines();
void Unload();

}  // namespace GOInfoVisualizer
