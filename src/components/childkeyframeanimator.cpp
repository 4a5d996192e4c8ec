/*
 * Holds a table of poses per state and copies one onto the object's transform and renderer each
 * LateUpdate. The state comes from this component's own currentState, the frame from the bound
 * Animator's currentFrame, so BindAnimator has to find an Animator before a pose is applied. The
 * table is saved and loaded through Fields, with the grid size checked after reading. In the
 * editor, DrawInspector publishes this component in EditedChildKeyFrameAnimator, and
 * DrawChildKeyFramePanel then edits that component's table while posing the object live.
 */
#include "components/childkeyframeanimator.h"

#include <algorithm>
#include <imgui.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/errorlog.h"

ChildKeyFrameAnimator* EditedChildKeyFrameAnimator = nullptr;
void (*openChildKeyFramerWindow)(Renderer* renderer, Animator* parentAnimator) = nullptr;

namespace {

const char* const kSource = "components\\childkeyframeanimator";

void CheckOwner(const Component* component) {
  LogCriticalError(component->owner != nullptr,
                   "ChildKeyFrameAnimator tried to setup without object", "currObj", kSource);
}

}  // namespace

Component* ChildKeyFrameAnimator::Clone() { return new ChildKeyFrameAnimator(*this); }

// Leaves one state named "1" without key frames, and stays disabled until BindAnimator succeeds.
void ChildKeyFrameAnimator::Reset() {
  states.assign(1, ChildKeyFrameState{"1", {}});
  currentState = 0;
  editedFrame = 0;
  myRenderer = owner != nullptr ? owner->GetComponent<Renderer>() : nullptr;
  enabled = false;
  boundAnimator = nullptr;
  framesX = 1;
  framesY = 1;
  hoveredCell = -1;
}

ChildKeyFrame ChildKeyFrameAnimator::NewKeyFrame() const {
  ChildKeyFrame frame;
  if (transform != nullptr) frame.localScale = transform->localScale;  // unedited frames keep the size
  return frame;
}

// Existing states keep their names and frames. Growing from 1 to 3 names the new ones "2" and "3";
// shrinking drops states from the end and the loop does not run.
void ChildKeyFrameAnimator::SetStateCount(size_t count) {
  const size_t oldCount = states.size();
  states.resize(count);
  for (size_t i = oldCount; i < count; ++i) states[i].name = std::to_string(i + 1);
}

// Frames already in the table are kept; added ones are copies of NewKeyFrame. A state index out of
// range changes nothing.
void ChildKeyFrameAnimator::SetFrameCount(int state, size_t count) {
  CheckOwner(this);
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  states[state].keyFrames.resize(count, NewKeyFrame());
}

void ChildKeyFrameAnimator::CapturePose() {
  if (transform == nullptr) return;
  capturedRotation = transform->localRotation;
  capturedScale = transform->localScale;
  if (myRenderer == nullptr && owner != nullptr) myRenderer = owner->GetComponent<Renderer>();
  if (myRenderer != nullptr) capturedUV = myRenderer->uvOffset_;
}

// A null object, or one without an Animator, clears the binding but leaves enabled as it was.
void ChildKeyFrameAnimator::BindAnimator(GameObject* object) {
  boundAnimator = object != nullptr ? object->GetComponent<Animator>() : nullptr;
  if (boundAnimator == nullptr) return;
  CapturePose();
  enabled = true;
}

vec2 ChildKeyFrameAnimator::GetKeyFramePosition(int state, int frame) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return vec2{0.0f, 0.0f};
  const std::vector<ChildKeyFrame>& frames = states[state].keyFrames;
  if (frame < 0 || frame >= static_cast<int>(frames.size())) return vec2{0.0f, 0.0f};
  return frames[frame].localPosition;
}

// The animator's frame is an absolute cell index, not an offset into its state's range. A state
// playing cells 8 to 11 therefore needs at least 12 key frames here. The returned pointer refers
// into the table and is valid only until that table is resized.
const ChildKeyFrame* ChildKeyFrameAnimator::CurrentKeyFrame() const {
  if (boundAnimator == nullptr) return nullptr;
  if (currentState < 0 || currentState >= static_cast<int>(states.size())) return nullptr;
  const std::vector<ChildKeyFrame>& frames = states[currentState].keyFrames;
  const int frame = boundAnimator->currentFrame;
  if (frame < 0 || frame >= static_cast<int>(frames.size())) return nullptr;
  return &frames[frame];
}

// Needs a transform; the renderer is optional and is looked up on first use.
void ChildKeyFrameAnimator::ApplyKeyFrame(const ChildKeyFrame& frame) {
  transform->SetLocalPosition(frame.localPosition);
  transform->SetLocalRotation(frame.localRotation);
  transform->SetLocalScale(frame.localScale);
  if (myRenderer == nullptr && owner != nullptr) myRenderer = owner->GetComponent<Renderer>();
  if (myRenderer != nullptr) myRenderer->uvOffset_ = frame.uvOffset;
}

void ChildKeyFrameAnimator::LateUpdate() {
  const ChildKeyFrame* frame = CurrentKeyFrame();
  if (frame == nullptr) {
    // A table that does not cover the animator's frame skips the pose; said once.
    if (!reportedGap_) {
      // Stays set afterwards, so a later gap in another state is skipped silently.
      reportedGap_ = true;
      LogDebugConsole("ChildKeyFrameAnimator of " + (owner ? owner->name : std::string("?")) +
                      ": no key frame for state " + std::to_string(currentState) +
                      (boundAnimator ? ", frame " + std::to_string(boundAnimator->currentFrame)
                                     : std::string(", no animator bound")));
    }
    return;
  }
  ApplyKeyFrame(*frame);
}

void ChildKeyFrameAnimator::Fields(FieldVisitor& v) {
  // The keyframer window edits these; the inspector shows only its button.
  v.Field("Number of frames X", framesX, {.inspected = false});
  v.Field("Number of frames Y", framesY, {.inspected = false});
  RecordList stateList;
  stateList.count = states.size();
  stateList.resize = [this](size_t count) { SetStateCount(count); };
  // Records are reached by index on each call, so this holds after resize has moved the states.
  stateList.fields = [this](FieldVisitor& visitor, size_t i) { StateFields(visitor, states[i]); };
  v.Records("States", stateList, {.inspected = false});
}

void ChildKeyFrameAnimator::StateFields(FieldVisitor& v, ChildKeyFrameState& state) {
  v.Field("Name", state.name, {.inspected = false});
  RecordList frameList;
  frameList.count = state.keyFrames.size();
  // Frames added keep the object's size, as the keyframer's do.
  frameList.resize = [this, &state](size_t count) { state.keyFrames.resize(count, NewKeyFrame()); };
  // The captured state refers into states, so these callbacks must be done before the state table
  // is resized.
  frameList.fields = [&state](FieldVisitor& visitor, size_t i) {
    ChildKeyFrame& frame = state.keyFrames[i];
    visitor.Field("Local position", frame.localPosition, {.inspected = false});
    visitor.Field("Local rotation", frame.localRotation, {.inspected = false});
    visitor.Field("Local scale", frame.localScale, {.inspected = false});
    visitor.Field("uv", frame.uvOffset, {.inspected = false});
  };
  v.Records("Key Frames", frameList, {.inspected = false});
}

std::string ChildKeyFrameAnimator::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool ChildKeyFrameAnimator::Deserialize(std::istream& stream) {
  CheckOwner(this);
  const bool ok = ReadFieldsOf(stream, *this);
  // Both sides are raised to at least 1 before the product is tested, as they are divisors in the
  // panel and two negative counts would multiply to a plausible size.
  framesX = std::max(framesX, 1);
  framesY = std::max(framesY, 1);
  // Multiplied as long long because two large int counts would overflow. 256 x 256 is exactly
  // 65536 and passes; 300 x 300 is 90000 and falls back to 1 x 1. The key frames read are kept
  // either way.
  if (static_cast<long long>(framesX) * framesY > MaxFrameGridCells) {
    LogDebugConsole("ChildKeyFrameAnimator of " + (owner ? owner->name : std::string("?")) +
                    ": a grid of " + std::to_string(framesX) + " x " + std::to_string(framesY) +
                    " frames was read as 1 x 1");
    framesX = 1;
    framesY = 1;
  }
  if (transform != nullptr) capturedScale = transform->localScale;
  return ok;
}

void ChildKeyFrameAnimator::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  if (!ImGui::Button("Edit frames##CKFA")) return;
  // Also fills myRenderer, which is handed to the window below.
  CapturePose();
  EditedChildKeyFrameAnimator = this;
  Animator* parentAnimator = nullptr;
  if (transform != nullptr && transform->parent != nullptr && transform->parent->owner != nullptr) {
    parentAnimator = transform->parent->owner->GetComponent<Animator>();
  }
  // The keyframer window comes with the editor.
  if (openChildKeyFramerWindow != nullptr) openChildKeyFramerWindow(myRenderer, parentAnimator);
}

// Each draw works in a fixed order: take the object's live pose into the frame, let the widgets
// edit it, then apply the frame back to the object.
void DrawChildKeyFramePanel(int s, int f) {
  ChildKeyFrameAnimator* ckfa = EditedChildKeyFrameAnimator;
  if (ckfa == nullptr || ckfa->transform == nullptr) return;
  if (s < 0 || s >= static_cast<int>(ckfa->states.size())) return;
  std::vector<ChildKeyFrame>& frames = ckfa->states[s].keyFrames;
  if (f < 0 || f >= static_cast<int>(frames.size())) return;
  ChildKeyFrame& frame = frames[f];
  Transform* transform = ckfa->transform;
  Renderer* renderer = ckfa->myRenderer;
  // The live pose is taken only if this frame was already shown by the previous draw, which keeps
  // moves made outside the panel. On the first draw after a selection change the object still has
  // the old frame's pose, and copying it would overwrite the newly selected frame.
  if (s == ckfa->currentState && f == ckfa->editedFrame) {
    frame.localPosition = transform->localPosition;
    frame.localRotation = transform->localRotation;
    frame.localScale = transform->localScale;
    if (renderer != nullptr) frame.uvOffset = renderer->uvOffset_;
  }
  InspectVec2("Local position", frame.localPosition);
  InspectFloat("Local rotation", frame.localRotation, 0);
  InspectVec2("Local scale", frame.localScale);
  InspectVec2("uv", frame.uvOffset);
  InspectInt("Number of frames X", ckfa->framesX, 2);
  InspectInt("Number of frames Y", ckfa->framesY, 2);
  // The counts divide the cell sizes and UVs below, so a typed 0 or negative value becomes 1.
  ckfa->framesX = std::max(ckfa->framesX, 1);
  ckfa->framesY = std::max(ckfa->framesY, 1);

  ImGui::Text("Select the display frame");
  Texture* texture = renderer != nullptr ? renderer->texture_ : nullptr;
  if (texture != nullptr && texture->GetWidth() > 0) {
    // The whole sheet is drawn 128 wide with its aspect ratio kept. A 512 x 256 texture in a 4 x 2
    // grid gives cells 32 wide and 256 / 512 * 128 / 2 = 32 high.
    const float width = 128.0f / ckfa->framesX;
    const float height = static_cast<float>(texture->GetHeight()) / texture->GetWidth() * 128.0f /
                         ckfa->framesY;
    int hovered = -1;
    for (int v = 0; v < ckfa->framesX * ckfa->framesY; ++v) {
      const int column = v % ckfa->framesX;
      const int row = v / ckfa->framesX;
      if (column != 0) ImGui::SameLine();
      // Cell 5 of a 4 x 2 grid is column 1, row 1, so it spans (0.25, 0.5) to (0.5, 1).
      const ImVec2 uv0(static_cast<float>(column) / ckfa->framesX,
                       static_cast<float>(row) / ckfa->framesY);
      const ImVec2 uv1(static_cast<float>(column + 1) / ckfa->framesX,
                       static_cast<float>(row + 1) / ckfa->framesY);
      // The buttons share one texture, so the cell number keeps their ImGui ids distinct.
      ImGui::PushID(v);
      // The colour must be pushed before the button exists, while hovering is known only after it,
      // so the highlight follows the cell hovered in the previous draw.
      const bool marked = v == ckfa->hoveredCell;
      if (marked) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.2f, 0.6f, 0.2f, 1.0f));
      const bool clicked = ImGui::ImageButton(
          reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture->GetID())),
          ImVec2(width, height), uv0, uv1);
      if (marked) ImGui::PopStyleColor();
      if (ImGui::IsItemHovered()) hovered = v;
      ImGui::PopID();
      if (clicked) {
        // The stored offset uses the cell's lower edge, row + 1, as Animator::CellOffset does:
        // cell 5 of a 4 x 2 grid gives (0.25, 1).
        frame.uvOffset = vec2{static_cast<float>(column) / ckfa->framesX,
                              static_cast<float>(row + 1) / ckfa->framesY};
      }
    }
    ckfa->hoveredCell = hovered;
  }
  // Recorded only now, so that the comparison at the top still sees the previous draw's selection.
  ckfa->currentState = s;
  ckfa->editedFrame = f;
  ckfa->ApplyKeyFrame(frame);
}
