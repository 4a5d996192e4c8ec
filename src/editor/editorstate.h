#pragma once

// Program state 3, the scene editor.
namespace EditorState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
}  // namespace EditorState
