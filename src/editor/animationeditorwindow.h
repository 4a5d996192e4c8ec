#pragma once
#include "editor/editorwindow.h"

// Edits the state ranges of EditedAnimator on a picture of its sprite sheet.
class AnimationEditorWindow : public EditorPopupWindow {
 public:
  AnimationEditorWindow();
  void Draw() override;
};

extern int EditedAnimatorState;
extern int FramePickPhase;  // 0 start frame, 1 end frame
extern int PickedStartFrame;
extern int HoveredEndFrame;
extern bool FrameOrderError;

// A click on frame f of the sheet in the current phase (the range maths of the window).
void PickAnimationFrame(int frame);
// The "Edit states" button's hook: resets the picking and opens the window.
void OpenAnimationEditorWindows();
