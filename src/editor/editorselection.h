#pragma once
#include <vector>

class GameObject;

// The selected objects in selection order and the primary one (the inspector's and the gizmo's).
namespace EditorSelection {
extern std::vector<GameObject*> objects;
extern GameObject* primary;
void Select(GameObject* object);
void Clear();
}  // namespace EditorSelection

enum ClipboardModeKind { ClipboardIdle = 0, ClipboardDragStarted = 1, ClipboardDropping = 2,
                         ClipboardCopied = 3, ClipboardCut = 4 };

extern std::vector<GameObject*> EditorClipboard;
extern int ClipboardMode;
extern bool copyRequested, cutRequested, pasteRequested, deleteRequested;

bool CanCopySelection();
// Parks the clipboard's cut objects (detached, outside the tree) for the editor's free.
void ParkAbandonedCut();
// Takes the object out of every parked vector (it belongs to the tree again).
void ForgetParked(GameObject* object);
void CopySelection();
void CutSelection();
void PasteClipboard();
void DeleteSelection();
// A copy of each selected object right after it, selected in its place; one history entry.
void DuplicateSelection();
void CreateEmptyGameObject();
// Takes the object out of its parent's children, forgets the parent and rebuilds its matrices.
void DetachFromParent(GameObject* object);
// Selection from a click (hierarchy row or scene): primary, inspector and the history.
void SelectFromHierarchy(GameObject* object, bool isRoot);
