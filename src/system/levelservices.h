#pragma once
#include <vector>

#include "graphics/mathutils.h"

class GameObject;
class Transform;
class Collider;
class ContentFitter;
class InteractableUI;

// What the level state needs of the game UI (pause and menu pages, the UI pass), in the least
// form that lets a level run: the globals, the pause toggle and the page lookups. The UI pass
// itself is left to its own module; the calls stand in the level's step order.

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
