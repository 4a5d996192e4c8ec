/*
 * Lets the user pick a state's frame range by clicking cells of the sprite sheet, and previews the
 * current frame. Picking has two phases held in globals: the first click fixes the start frame,
 * the second the end frame, and PickAnimationFrame then writes the range into EditedAnimator.
 * DrawSheet feeds it the clicks and keeps the hovered frames that CellTint colours. Frames count
 * from 0 here and in states, but from 1 in editorStates.
 */
#include "editor/animationeditorwindow.h"

#include <imgui.h>

#include "components/animator.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"

int EditedAnimatorState = 0;
int FramePickPhase = 0;
int PickedStartFrame = -1;
int HoveredEndFrame = -1;
bool FrameOrderError = false;

namespace {

ImTextureID TextureId(const Texture* texture) {
  return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture ? texture->GetID() : 0));
}

// Null when currentState is outside the list, for instance with no states at all; the callers then
// fall back to default sizes.
Texture* CurrentSheet(const Animator& animator) {
  const int state = animator.currentState;
  if (state < 0 || state >= static_cast<int>(animator.states.size())) return nullptr;
  return animator.states[state].texture;
}

// Later rules win. With a current range of 4 to 7, a picked start of 5 and the mouse on 6, cells 4
// and 7 stay green while 5 and 6 turn blue.
ImVec4 CellTint(const Animator& animator, int frame) {
  ImVec4 tint(1, 1, 1, 1);
  const int state = animator.currentState;
  if (state >= 0 && state < static_cast<int>(animator.states.size()) &&
      frame >= animator.states[state].startFrame && frame <= animator.states[state].endFrame)
    tint = ImVec4(0, 1, 0, 1);
  if (FramePickPhase == 0 && frame == PickedStartFrame) tint = ImVec4(0, 0, 1, 1);
  if (FramePickPhase == 1 && HoveredEndFrame != -1 && frame >= PickedStartFrame && frame <= HoveredEndFrame)
    tint = ImVec4(0, 0, 1, 1);
  return tint;
}

// Scales the sheet to 512 wide and keeps its aspect: 1024 by 256 becomes 512 by 128. With 8 by 2
// frames a cell is 64 by 64, and frame 10 lands in column 2, row 1, with its UV starting at (0.25,
// 0.5).
void DrawSheet(Animator& animator) {
  Texture* sheet = CurrentSheet(animator);
  // Frame counts of zero or less become 1, which keeps the divisions below valid.
  const int x = animator.framesX > 0 ? animator.framesX : 1;
  const int y = animator.framesY > 0 ? animator.framesY : 1;
  const float width = 512.0f;
  const float height = sheet && sheet->GetWidth() > 0 ? 512.0f * sheet->GetHeight() / sheet->GetWidth() : 512.0f;
  const ImVec2 cell(width / x, height / y);
  const ImVec2 origin = ImGui::GetCursorPos();
  bool anyHovered = false;
  for (int frame = 0; frame < x * y; ++frame) {
    const int column = frame % x, row = frame / x;
    ImGui::SetCursorPos(ImVec2(origin.x + column * cell.x, origin.y + row * cell.y));
    ImGui::PushID(frame);
    ImGui::Image(TextureId(sheet), cell, ImVec2(static_cast<float>(column) / x, static_cast<float>(row) / y),
                 ImVec2(static_cast<float>(column + 1) / x, static_cast<float>(row + 1) / y),
                 CellTint(animator, frame), ImVec4(0, 0, 0, 1));
    ImGui::PopID();
    if (ImGui::IsItemHovered()) {
      anyHovered = true;
      // In the first phase the start frame simply follows the mouse until a click fixes it.
      if (FramePickPhase == 0) PickedStartFrame = frame;
      else HoveredEndFrame = frame;
    }
    if (ImGui::IsItemClicked()) PickAnimationFrame(frame);
  }
  ImGui::SetCursorPos(ImVec2(origin.x, origin.y + height + 4.0f));
  if (FrameOrderError) {
    // Cleared before showing, so one wrong click gives one message.
    FrameOrderError = false;
    ShowEditorError("", "The ending frame cannot come before the start frame. Use the reverse playback for that.", "OK");
  }
  // Leaving the sheet drops the hover mark; in the second phase the start already clicked is kept.
  if (!anyHovered) {
    if (FramePickPhase == 1) HoveredEndFrame = -1;
    else PickedStartFrame = -1;
  }
}

void DrawStateButtons(Animator& animator) {
  ImGui::Text("States:");
  const float startX = ImGui::GetCursorPosX();
  const float limit = ImGui::GetWindowWidth() - 20.0f;
  float x = startX;
  float y = ImGui::GetCursorPosY();
  for (size_t i = 0; i < animator.editorStates.size(); ++i) {
    const std::string& name = animator.editorStates[i].name;
    const float width = ImGui::CalcTextSize(name.c_str()).x + 10.0f;
    // Wraps before a button that would cross the limit: at x 430, a width of 60 passes a limit of
    // 480. The first button is exempt, so an overlong name does not leave an empty row.
    if (i > 0 && x + width > limit) {
      x = startX;
      y += 30.0f;
    }
    ImGui::SetCursorPos(ImVec2(x, y));
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Button(name.empty() ? " " : name.c_str())) {
      EditedAnimatorState = static_cast<int>(i);
      // Drops a half-made pick, which would otherwise end up in the newly chosen state.
      FramePickPhase = 0;
      if (static_cast<int>(i) != animator.pendingState) animator.SwitchState(static_cast<int>(i));
    }
    ImGui::PopID();
    x += ImGui::GetItemRectSize().x + ImGui::GetStyle().ItemSpacing.x;
  }
  ImGui::SetCursorPos(ImVec2(startX, y + 30.0f));
}

// Draws the current cell 256 wide with the cell's own aspect: a 64 by 128 cell becomes 256 by 512.
void DrawPreview(Animator& animator) {
  ImGui::Text("Preview:");
  Texture* sheet = CurrentSheet(animator);
  const int x = animator.framesX > 0 ? animator.framesX : 1;
  const int y = animator.framesY > 0 ? animator.framesY : 1;
  const int frame = animator.currentFrame;
  const float cellWidth = sheet ? static_cast<float>(sheet->GetWidth()) / x : 1.0f;
  const float cellHeight = sheet ? static_cast<float>(sheet->GetHeight()) / y : 1.0f;
  const float height = cellWidth > 0.0f ? 256.0f * cellHeight / cellWidth : 256.0f;
  const int column = frame % x, row = frame / x;
  ImGui::Image(TextureId(sheet), ImVec2(256.0f, height), ImVec2(static_cast<float>(column) / x, static_cast<float>(row) / y),
               ImVec2(static_cast<float>(column + 1) / x, static_cast<float>(row + 1) / y));
}

}  // namespace

void PickAnimationFrame(int frame) {
  Animator* animator = EditedAnimator;
  if (FramePickPhase == 0) {
    PickedStartFrame = frame;
    FramePickPhase = 1;
    return;
  }
  // An earlier end is refused and the phase stays at 1, so the next click tries again. The start
  // frame itself is accepted and gives a range of one frame.
  if (frame < PickedStartFrame) {
    FrameOrderError = true;
    return;
  }
  FramePickPhase = 0;
  if (!animator || EditedAnimatorState < 0 || EditedAnimatorState >= static_cast<int>(animator->states.size()))
    return;
  AnimatorState& state = animator->states[EditedAnimatorState];
  state.startFrame = PickedStartFrame;
  state.endFrame = frame;
  // Playback restarts at the end it runs from: for clicks on 4 and 7 that is frame 4, or 7 in
  // reverse. The editor copy below gets 5 and 8.
  animator->currentFrame = state.reverse ? frame : PickedStartFrame;
  // Checked separately, as the two lists may differ in length.
  if (EditedAnimatorState < static_cast<int>(animator->editorStates.size())) {
    animator->editorStates[EditedAnimatorState].startFrame = PickedStartFrame + 1;
    animator->editorStates[EditedAnimatorState].endFrame = frame + 1;
  }
}

void OpenAnimationEditorWindows() {
  EditedAnimatorState = 0;
  FramePickPhase = 0;
  if (AnimationEditorWindow* window = FindPopupWindow<AnimationEditorWindow>()) window->isOpen_ = true;
}

AnimationEditorWindow::AnimationEditorWindow() : EditorPopupWindow("Animation editor", true, 0) {}

void AnimationEditorWindow::Draw() {
  Animator* animator = EditedAnimator;
  if (!animator) return;
  SetInspectorIdSuffix("AnimationEditor");
  ImGui::Text("Current object: %s", animator->owner ? animator->owner->name.c_str() : "");
  ImGui::Text("Object full image:");
  ImGui::Text(FramePickPhase == 0 ? "Select the start frame" : "Select the end frame");
  DrawSheet(*animator);
  animator->DrawSizeFields();
  DrawStateButtons(*animator);
  ImGui::Text("Currently editing state %d", EditedAnimatorState + 1);
  DrawPreview(*animator);
  DrawAnimatorStatePanel(EditedAnimatorState, ImGui::GetWindowWidth());
  // The suffix is global, so it is cleared before other windows draw their fields.
  inspectorIdSuffix.clear();
}
