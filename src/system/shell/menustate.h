#pragma once
#include "system/mathutils.h"
#include "system/programstate.h"

class GameObject;
class AABBCollider;

// Program state 1, the launcher: two buttons, "Editor" and "Level", built from plain objects
// (a textured renderer, a text child and a box collider each) and hit-tested by hand on a
// left-button release. Nothing in the game switches to it; it works whenever nextState is Menu.

constexpr int kMenuButtonCount = 2;
constexpr int kEditorButton = 0;
constexpr int kLevelButton = 1;

constexpr const char* kEditorButtonTexture = "Resource Files\\Textures\\menuTextures\\editorButton.dds";
constexpr const char* kLevelButtonTexture = "Resource Files\\Textures\\menuTextures\\levelButton.dds";

// [0] "EditorButton", [1] "LevelButton"; built by load, deleted by unload.
extern GameObject* menuButtons[kMenuButtonCount];
extern AABBCollider* menuButtonColliders[kMenuButtonCount];

namespace MenuState {
void Load();
void Update();
void Draw();
void Free();
void Unload();
// One fixed step.
void FixedUpdate();

// The state a left-button release at a world point asks for: Editor inside the Editor button's
// box, else Level inside the Level button's box (edges count as inside), else None.
ProgramStateId RequestAt(vec2 worldPoint);
}  // namespace MenuState

// Inside the collider's world box, edges included.
bool BoxContains(const AABBCollider& box, vec2 point);
