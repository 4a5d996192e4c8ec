#pragma once
#include <vector>

#include "system/mathutils.h"

class GameObject;

// Program state 3, the scene editor.
namespace EditorState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
// One fixed step of the editor (Update runs stepCount of them).
void FixedStep();
}  // namespace EditorState

extern bool MenuBarOpen;          // a main menu was open this frame: no click selection
extern bool EditorInputCaptured;  // a popup or modal (or the tile brush) owns the mouse
extern bool& drawGrid;            // the grid preference the geometry renderer reads
extern vec2 gridCellSize;         // also the gizmo's snapping step
extern vec4 gridColour;
extern std::vector<GameObject*> EditorHandleObjects;  // editor-only roots (the gizmo)

bool InitEditorGui();
void DrawEditorMenuBar();
// Installs the editor's parts into the seams other modules left for it.
void InstallEditorHooks();
