#include "editor/editorstate.h"

// The editor fills these in; until then entering the editor state does nothing.
namespace EditorState {
void Load() {}
void Init() {}
void Update() {}
void Draw() {}
void Free() {}
void Unload() {}
}  // namespace EditorState
