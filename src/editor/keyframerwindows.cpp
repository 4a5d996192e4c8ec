/*
 * Runs two popup editors that step through an animator's frames and edit the data stored for each
 * one: poses of a child object, and the key frames of an IKHandler. The Open functions choose the
 * animator, reset the selection and open the window. Update collects arrow key releases into
 * flags, and Draw uses and clears them, so a release between two draws is kept. Within Draw the
 * order matters: sizes are edited first, then the selected indexes are checked against the new
 * sizes, and only then is the selected entry accessed.
 */
#include "editor/keyframerwindows.h"

#include <imgui.h>

#include <algorithm>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "platform/keyboard.h"
#include "system/input.h"

// Selection of the child keyframer. A data set of -1 means none is chosen, and the frame is a
// zero-based index that is shown to the user plus one.
Animator* KeyFramerAnimator = nullptr;
int KeyFramerDataSet = -1;
int KeyFramerFrame = 0;
bool KeyFramerPrevKey = false, KeyFramerNextKey = false;
// The same set for the IK keyframer, kept apart so both windows can be open with their own
// selection.
Animator* IKKeyFramerAnimator = nullptr;
int IKKeyFramerState = -1;
int IKKeyFramerFrame = 0;
bool IKKeyFramerPrevKey = false, IKKeyFramerNextKey = false;

namespace {

// Only ever sets the flags and leaves clearing to Draw, so several updates before one draw cannot
// lose a key.
void ReadArrowKeys(bool& previous, bool& next) {
  if (!inputHasFocus) return;
  if (Input::IsKeyReleased(Platform::kVkLeft)) previous = true;
  if (Input::IsKeyReleased(Platform::kVkRight)) next = true;
}

// Buttons on one line, wrapping 30 pixels lower before one that would pass the window's width.
template <class Label>
int WrappedButtons(size_t count, Label label) {
  int clicked = -1;
  const float startX = ImGui::GetCursorPosX();
  const float limit = ImGui::GetWindowWidth() - 20.0f;
  float x = startX, y = ImGui::GetCursorPosY();
  for (size_t i = 0; i < count; ++i) {
    const std::string text = label(i);
    const float width = ImGui::CalcTextSize(text.c_str()).x + 10.0f;
    // In a window 300 wide the limit is 280: at x = 200 a button estimated at 85 would end at 285
    // and moves to the next line. The first button is exempt, so a very long label does not leave
    // an empty line above it.
    if (i > 0 && x + width > limit) {
      x = startX;
      y += 30.0f;
    }
    ImGui::SetCursorPos(ImVec2(x, y));
    // Names may repeat or be empty, so the index supplies the unique ID, and a blank stands in for
    // an empty label.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Button(text.empty() ? " " : text.c_str())) clicked = static_cast<int>(i);
    ImGui::PopID();
    // Advances by the width actually drawn; the text width plus 10 above is only an estimate for
    // wrapping.
    x += ImGui::GetItemRectSize().x + ImGui::GetStyle().ItemSpacing.x;
  }
  // Manual positioning leaves the cursor at the last button, so it is put below the last line for
  // whatever follows.
  if (count > 0) ImGui::SetCursorPos(ImVec2(startX, y + 30.0f));
  return clicked;
}

// Lays out 32-pixel buttons in 42-pixel cells and returns the clicked index or -1. A window 300
// wide has 7 columns, so index 9 sits in column 2 of row 1, at offset 84, 42, and reads "10".
int FrameGrid(size_t count) {
  int clicked = -1;
  const int columns = FrameGridColumns(ImGui::GetWindowWidth());
  const ImVec2 origin = ImGui::GetCursorPos();
  for (size_t i = 0; i < count; ++i) {
    ImGui::SetCursorPos(ImVec2(origin.x + static_cast<float>(i % columns) * 42.0f,
                               origin.y + static_cast<float>(i / columns) * 42.0f));
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Button((std::to_string(i + 1) + "##frameData").c_str(), ImVec2(32, 32))) clicked = static_cast<int>(i);
    ImGui::PopID();
  }
  // Rounds up so a partly filled row counts: 15 frames in 7 columns give (15 + 6) / 7 = 3 rows, or
  // 126 pixels.
  const size_t rows = (count + columns - 1) / columns;
  ImGui::SetCursorPos(ImVec2(origin.x, origin.y + static_cast<float>(rows) * 42.0f));
  return clicked;
}

void RestoreAnimatorUV(Animator* animator) {
  if (animator) animator->UpdateUV();
}

// Puts back the rotation, scale and UV offset held in the component's captured values. The
// renderer is optional; without a transform nothing is restored.
void RestoreChildPose(ChildKeyFrameAnimator* ckfa) {
  if (!ckfa || !ckfa->transform) return;
  ckfa->transform->SetLocalRotation(ckfa->capturedRotation);
  ckfa->transform->SetLocalScale(ckfa->capturedScale);
  if (ckfa->myRenderer) ckfa->myRenderer->uvOffset_ = ckfa->capturedUV;
}

}  // namespace

// Starts at the parent, so an Animator on the object itself is not considered. Any missing link on
// the way up gives nullptr.
Animator* FindKeyFramerAnimator(GameObject* object) {
  if (!object || !object->transform.parent) return nullptr;
  GameObject* parent = object->transform.parent->owner;
  if (parent && parent->GetComponent<IKHandler>()) {
    if (!parent->transform.parent) return nullptr;
    parent = parent->transform.parent->owner;
  }
  return parent ? parent->GetComponent<Animator>() : nullptr;
}

// The minimum matters because FrameGrid divides by the result: a width of 30 gives 30 / 42 = 0,
// which is raised to 1.
int FrameGridColumns(float windowWidth) { return std::max(1, static_cast<int>(windowWidth) / 42); }

// The component being edited takes precedence: its own hierarchy decides the animator, and
// parentAnimator is used only when none is being edited.
void OpenChildKeyFramerWindow(Renderer* renderer, Animator* parentAnimator) {
  KeyFramerAnimator = EditedChildKeyFrameAnimator ? FindKeyFramerAnimator(EditedChildKeyFrameAnimator->owner)
                                                  : parentAnimator;
  KeyFramerFrame = 0;
  KeyFramerDataSet = -1;
  if (ChildKeyFramerWindow* window = FindPopupWindow<ChildKeyFramerWindow>()) window->isOpen_ = true;
}

// Stores the given animator as it is. Unlike the child keyframer, Draw does not look it up again,
// so a change of parent is not followed.
void OpenIKKeyFramerWindow(Animator* parentAnimator) {
  IKKeyFramerAnimator = parentAnimator;
  IKKeyFramerFrame = 0;
  IKKeyFramerState = -1;
  if (IKKeyFramerWindow* window = FindPopupWindow<IKKeyFramerWindow>()) window->isOpen_ = true;
}

ChildKeyFramerWindow::ChildKeyFramerWindow() : EditorPopupWindow("Child keyframer", true, 0) {}

void ChildKeyFramerWindow::Update() { ReadArrowKeys(KeyFramerPrevKey, KeyFramerNextKey); }

void ChildKeyFramerWindow::Draw() {
  ChildKeyFrameAnimator* ckfa = EditedChildKeyFrameAnimator;
  SetInspectorIdSuffix("ChildKeyFramerWindow");
  // Looked up on each draw, so moving the object to another parent is noticed while the window is
  // open.
  Animator* followed = ckfa ? FindKeyFramerAnimator(ckfa->owner) : nullptr;
  if (followed != KeyFramerAnimator) {
    // The old animator and the pose are restored before the pointer is replaced; afterwards the
    // old animator could no longer be reached from here. The selection is reset because its
    // indexes belonged to the old one.
    if (KeyFramerAnimator) {
      RestoreAnimatorUV(KeyFramerAnimator);
      RestoreChildPose(ckfa);
    }
    KeyFramerDataSet = -1;
    KeyFramerFrame = 0;
    KeyFramerAnimator = followed;
  }
  if (!ckfa || !KeyFramerAnimator) {
    ImGui::Text("Please make this object the child of another object which has an Animator.");
  } else {
    ImGui::Text("Editing for: %s", ckfa->owner->name.c_str());
    ImGui::Text("Current parent is: %s", KeyFramerAnimator->owner ? KeyFramerAnimator->owner->name.c_str() : "");
    int count = static_cast<int>(ckfa->states.size());
    // A typed 0 or negative number is raised to 1 before the cast, which would otherwise turn -1
    // into a huge size.
    if (DrawIntField("Number of character data sets", count, 2)) ckfa->SetStateCount(static_cast<size_t>(std::max(count, 1)));
    ImGui::Text("Choose a character's data set to edit:");
    const int chosen = WrappedButtons(ckfa->states.size(), [&](size_t i) { return ckfa->states[i].name; });
    if (chosen >= 0) KeyFramerDataSet = chosen;
    // Lowering the count can leave the selection past the end, so it is dropped before it is used
    // as an index.
    if (KeyFramerDataSet >= static_cast<int>(ckfa->states.size())) KeyFramerDataSet = -1;
    if (KeyFramerDataSet >= 0) {
      ChildKeyFrameState& state = ckfa->states[KeyFramerDataSet];
      ImGui::Text("Editing character data at index %d", KeyFramerDataSet + 1);
      InspectString("Character identifier", state.name);
      int frames = static_cast<int>(state.keyFrames.size());
      DrawIntField("Number of animation frames", frames, 0);  // shown only: the button below sets it
      if (ImGui::Button("Generate frames from animator"))
        ckfa->SetFrameCount(KeyFramerDataSet, static_cast<size_t>(KeyFramerAnimator->framesX * KeyFramerAnimator->framesY));
      if (!state.keyFrames.empty()) {
        ImGui::Text("Choose a frame's data to edit:");
        const int frame = FrameGrid(state.keyFrames.size());
        // The frame returned by the animator is stored, not the clicked one, so the selection
        // follows what the animator reports as shown.
        if (frame >= 0) KeyFramerFrame = KeyFramerAnimator->ShowChildKeyFramerFrame(frame);
        // Needs a non-empty list, as checked above: with no frames the upper bound would be -1,
        // and std::clamp is undefined when it lies below the lower one.
        KeyFramerFrame = std::clamp(KeyFramerFrame, 0, static_cast<int>(state.keyFrames.size()) - 1);
        ImGui::Text("Editing frame data at index %d", KeyFramerFrame + 1);
        DrawChildKeyFramePanel(KeyFramerDataSet, KeyFramerFrame);
        const bool previous = ImGui::Button("Previous frame (left)");
        ImGui::SameLine();
        const bool next = ImGui::Button("Next frame (right)");
        // A button and its arrow key do the same, and previous wins if both directions arrive in
        // one draw. The panel shows the new frame on the next draw.
        if (previous || KeyFramerPrevKey) KeyFramerFrame = KeyFramerAnimator->ShowChildKeyFramerFrame(KeyFramerFrame - 1);
        else if (next || KeyFramerNextKey) KeyFramerFrame = KeyFramerAnimator->ShowChildKeyFramerFrame(KeyFramerFrame + 1);
      }
    }
  }
  // Once the window has been closed, the animator gets its UV updated, ending the preview of the
  // edited frame.
  if (!isOpen_) RestoreAnimatorUV(KeyFramerAnimator);
  inspectorIdSuffix.clear();
  // Cleared even if no frame was shown, so an old key release cannot move the selection later.
  KeyFramerPrevKey = KeyFramerNextKey = false;
}

IKKeyFramerWindow::IKKeyFramerWindow() : EditorPopupWindow("IK keyframer", true, 0) {}

void IKKeyFramerWindow::Update() { ReadArrowKeys(IKKeyFramerPrevKey, IKKeyFramerNextKey); }

// Edits the handler's key frames by state, then frame. The animator shows the matching picture,
// while the handler previews or captures the key frame.
void IKKeyFramerWindow::Draw() {
  IKHandler* handler = EditedIKHandler;
  Animator* animator = IKKeyFramerAnimator;
  SetInspectorIdSuffix("IKKeyFramerWindow");
  if (!handler || !animator) {
    ImGui::Text("Please name a \"Parent animator object\" that has an Animator.");
  } else {
    ImGui::Text("Editing for: %s", handler->owner->name.c_str());
    ImGui::Text("Animating parent is: %s", animator->owner ? animator->owner->name.c_str() : "");
    int count = static_cast<int>(handler->keyFrames.size());
    if (DrawIntField("Number of character states", count, 2)) ResizeIKKeyFrameStates(static_cast<size_t>(std::max(count, 1)));
    if (ImGui::Button("Generate all data from animator")) {
      const size_t states = animator->states.size();
      ResizeIKKeyFrameStates(states);
      // Bounded by both lists, as i indexes the animator's states and the handler's key frames
      // alike.
      for (size_t i = 0; i < states && i < handler->keyFrames.size(); ++i) {
        const AnimatorState& state = animator->states[i];
        // The range includes both ends: start 4 and end 9 give 6 frames with an offset of 4. An
        // end before the start gives 0 frames.
        handler->SetFrameCount(static_cast<int>(i), static_cast<size_t>(std::max(state.endFrame - state.startFrame + 1, 0)));
        if (i < handler->frameOffsets.size()) handler->frameOffsets[i] = state.startFrame;
      }
    }
    ImGui::Text("Choose a character's state to edit:");
    for (size_t i = 0; i < handler->keyFrames.size(); ++i) {
      if (i > 0) ImGui::SameLine();
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Button(std::to_string(i + 1).c_str())) {
        IKKeyFramerState = static_cast<int>(i);
        // A new state starts at its first frame, as the old frame index may not exist in it.
        IKKeyFramerFrame = 0;
        animator->ShowIKKeyFramerFrame(IKKeyFramerState, 0);
      }
      ImGui::PopID();
    }
    if (IKKeyFramerState >= static_cast<int>(handler->keyFrames.size())) IKKeyFramerState = -1;
    if (IKKeyFramerState >= 0) {
      std::vector<std::vector<vec2>>& frames = handler->keyFrames[IKKeyFramerState];
      ImGui::Text("Editing character state at index %d", IKKeyFramerState + 1);
      int frameCount = static_cast<int>(frames.size());
      if (DrawIntField("Number of animation frames", frameCount, 0))
        handler->SetFrameCount(IKKeyFramerState, static_cast<size_t>(std::max(frameCount, 0)));
      if (!frames.empty()) {
        ImGui::Text("Choose a frame's data to edit:");
        const int frame = FrameGrid(frames.size());
        if (frame >= 0) {
          IKKeyFramerFrame = frame;
          // The animator shows its frame first, then the handler previews the key frame stored for
          // it.
          animator->ShowIKKeyFramerFrame(IKKeyFramerState, frame);
          handler->PreviewKeyFrame(IKKeyFramerState, frame);
        }
        IKKeyFramerFrame = std::clamp(IKKeyFramerFrame, 0, static_cast<int>(frames.size()) - 1);
        ImGui::Text("Editing frame data at index %d", IKKeyFramerFrame + 1);
        DrawIKKeyFramePanel(IKKeyFramerState, IKKeyFramerFrame);
        const bool previous = ImGui::Button("Previous frame (left)");
        ImGui::SameLine();
        const bool next = ImGui::Button("Next frame (right)");
        ImGui::SameLine();
        const bool save = ImGui::Button("Save frame");
        // Keeps the frame from before the step, so it can be compared with the one the animator
        // returns.
        const int f = IKKeyFramerFrame;
        if (previous || IKKeyFramerPrevKey) {
          const int shown = animator->ShowIKKeyFramerFrame(IKKeyFramerState, f - 1);
          // An unchanged frame number means no step took place, and then nothing is previewed.
          if (shown != f) handler->PreviewKeyFrame(IKKeyFramerState, shown);
          IKKeyFramerFrame = shown;
        } else if (next || IKKeyFramerNextKey) {
          const int shown = animator->ShowIKKeyFramerFrame(IKKeyFramerState, f + 1);
          // Stepping forward captures into the frame being left, f, and previews nothing; stepping
          // back only previews the frame it reaches.
          if (shown != f) CaptureIKKeyFrame(IKKeyFramerState, f);
          IKKeyFramerFrame = shown;
        }
        // Runs after the stepping, so it uses the frame selected by then.
        if (save) CaptureIKKeyFrame(IKKeyFramerState, IKKeyFramerFrame);
      }
    }
  }
  if (!isOpen_) RestoreAnimatorUV(animator);
  inspectorIdSuffix.clear();
  IKKeyFramerPrevKey = IKKeyFramerNextKey = false;
}
