#pragma once
#include <vector>

#include "system/mathutils.h"

class GameObject;
class Transform;
class ContentFitter;
class InteractableUI;
class PointCollider;

// The screen-space UI of a level lives below the object tagged "UI Manager". Level init collects
// its elements; every step the UI pass keeps the root on the camera and drives the elements from
// the mouse or the pad, also while the game is paused.

extern GameObject* uiManagerObject_;
extern Transform* uiRoot_;
extern vec2 uiRootScale_;                  // the root's scale at level init
extern ContentFitter* uiContentFitter_;    // the UI root's fitter, the only one applied
extern std::vector<InteractableUI*> InteractableUIList;  // depth-first; later entries lie on top
extern PointCollider* cursorCollider_;     // the cursor's hit point, none without a cursor
extern bool keyboardHasMenu;  // a key press took the menu; the pointer takes it back by acting

// Appends the first InteractableUI of every descendant (not the transform itself), pre-order.
void CollectInteractableUI(Transform* transform);
void FitUIToView();
void UpdateInteractableUI();
// A menu come back to starts on its button that leads to the scene left (Level select after level
// select's Back, not the menu's default); call once the pages are found.
void StartOnButtonTo(int sceneLeft);
// Drops what the pass remembers of the scene's pages (the scene is being freed).
void ForgetMenuPage();

// True when p lies inside or on the polygon whose vertices run counter-clockwise; a polygon
// without vertices contains every point.
bool PointInCounterClockwisePolygon(const vec2& p, const std::vector<vec2>& vertices);
