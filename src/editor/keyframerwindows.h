#pragma once
#include "editor/editorwindow.h"

class Animator;
class GameObject;
class Renderer;

// Key frames a child object (ChildKeyFrameAnimator) against its parent's Animator frames.
class ChildKeyFramerWindow : public EditorPopupWindow {
 public:
  ChildKeyFramerWindow();
  void Update() override;
  void Draw() override;
};

// Key frames the lock points of an IK chain (IKHandler) per animator state and frame.
class IKKeyFramerWindow : public EditorPopupWindow {
 public:
  IKKeyFramerWindow();
  void Update() override;
  void Draw() override;
};

extern Animator* KeyFramerAnimator;
extern int KeyFramerDataSet;
extern int KeyFramerFrame;
extern bool KeyFramerPrevKey, KeyFramerNextKey;
extern Animator* IKKeyFramerAnimator;
extern int IKKeyFramerState;
extern int IKKeyFramerFrame;
extern bool IKKeyFramerPrevKey, IKKeyFramerNextKey;

// The Animator the child keyframer follows: the parent's, or the grandparent's when the parent
// holds an IKHandler; none without one.
Animator* FindKeyFramerAnimator(GameObject* object);
// Columns of the 42-pixel frame grid in a window of that width (at least 1).
int FrameGridColumns(float windowWidth);

void OpenChildKeyFramerWindow(Renderer* renderer, Animator* parentAnimator);
void OpenIKKeyFramerWindow(Animator* parentAnimator);
