/*
 * Plays sprite-sheet animation by moving the UV offset of the owner's Renderer from cell to cell.
 * Each state is held twice at the same index: states has 0-based frames for playback, editorStates
 * has 1-based frames for the inspector and the saved text. SetUp sizes both lists, DefineState and
 * ApplyReadState fill them, Advance steps the current state by fixedDeltaTime, and UpdateUV hands
 * the frame to the renderer. Changes of state pass through pendingState, which SwitchState applies
 * at once and QueueState leaves to Advance. Flash runs on top of this in Update and borrows the
 * renderer's material and colour until it expires.
 */
#include "components/animator.h"

#include <algorithm>
#include <imgui.h>

#include "components/renderer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "platform/files.h"
#include "system/errorlog.h"
#include "system/programstate.h"

const char* const AnimationStyleNames[AnimationStyleCount] = {"Default", "No loop", "Delayed loop",
                                                              "Back and forth"};

Animator* EditedAnimator = nullptr;
// Both hooks stay null until something installs them, so calls test them first.
void (*openAnimationEditorWindows)() = nullptr;
void (*showEditorError)(const std::string& message, const std::string& button) = nullptr;

namespace {

constexpr float kFlashToggleTime = 0.1f;
constexpr float kNoChangePending = 0.1f;  // added to the delay so no change fires
// More states than any sheet holds; a count beyond it comes from a broken file.
constexpr int kMaxStateCount = 4096;

// The hurt blink's tint: the sprite keeps its own shape and alpha and glows red.
vec4 HurtTint(vec4 colour) { return vec4{1.0f, 0.35f, 0.3f, colour.w}; }

// Refuses separators, colons and "..", the parts by which a name could lead out of the export
// folder. An empty name passes.
bool IsPlainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

}  // namespace

// With the pointer left in place, the copy would move the UVs of the original object's renderer.
Component* Animator::Clone() {
  Animator* copy = new Animator(*this);
  copy->myRenderer = nullptr;  // the copy's own renderer is looked up on first use
  return copy;
}

void Animator::Reset() {
  myRenderer = owner != nullptr ? owner->GetComponent<Renderer>() : nullptr;
  LogCriticalError(myRenderer != nullptr, "No renderer was attached before animator", "myRenderer",
                   "components\\animator");
  SetUp(1, 1, 1, 0.02f);
  DefineState(0, 1, 1, 0.1f, AnimationStyleDefault);
}

// Saves the material and colour that Flash later returns to, so it has to run before the first
// Flash.
void Animator::OnInit() {
  myRenderer = owner->GetComponent<Renderer>();
  if (myRenderer == nullptr) return;
  savedMaterial = myRenderer->material_;
  savedColour = myRenderer->GetColour();
  // Reading left the renderer as stored; the level shows the state it starts in.
  ShowCurrentState();
}

// Resizes both lists together and recomputes the cell size. States that fit the new count keep
// their settings; added ones are named by position, and their editor copies take the texture of
// the last old state: growing from 2 to 4 adds "3" and "4". Grid sizes below 1 become 1, so the
// divisions never meet zero. currentState is not touched and can lie past the end after a shrink,
// which is why other methods check it before indexing.
void Animator::SetUp(int count, int newFramesX, int newFramesY, float changeDelay) {
  count = std::max(count, 0);
  stateChangeDelay = changeDelay;
  framesX = inspectorFramesX = std::max(newFramesX, 1);
  framesY = inspectorFramesY = std::max(newFramesY, 1);
  invFramesX = 1.0f / static_cast<float>(framesX);
  invFramesY = 1.0f / static_cast<float>(framesY);
  if (owner != nullptr) myRenderer = owner->GetComponent<Renderer>();
  const size_t oldCount = editorStates.size();
  Texture* inherited = oldCount > 0 ? editorStates[oldCount - 1].texture : nullptr;
  states.resize(static_cast<size_t>(count));
  editorStates.resize(static_cast<size_t>(count));
  stateCount = inspectorStateCount = count;
  for (size_t i = oldCount; i < states.size(); ++i) {
    states[i].name = editorStates[i].name = std::to_string(i + 1);
    editorStates[i].texture = inherited;
  }
}

// Takes 1-based inclusive frames: start 5 and end 8 play cells 4 to 7. Reverse, texture and name
// are copied from the runtime state into the editor copy, so a caller that changes them must set
// the runtime state first. An index out of range is ignored.
void Animator::DefineState(int index, int start, int end, float frameTime, int style) {
  if (index < 0 || index >= static_cast<int>(states.size())) return;
  AnimatorState& state = states[index];
  state.startFrame = start - 1;
  state.endFrame = end - 1;
  state.frameTime = frameTime;
  state.style = style;
  EditorAnimatorState& copy = editorStates[index];
  copy.startFrame = start;
  copy.endFrame = end;
  copy.frameTime = frameTime;
  copy.style = style;
  copy.reverse = state.reverse;
  copy.texture = state.texture;
  copy.name = state.name;
}

// Frames count row by row from 0. On a 4 x 2 grid frame 5 is column 1 of row 1 and gives (0.25,
// 1.0); the + 1 makes v the far edge of the row.
vec2 Animator::CellOffset(int frame) const {
  return vec2{static_cast<float>(frame % framesX) * invFramesX,
              static_cast<float>(frame / framesX + 1) * invFramesY};
}

void Animator::UpdateUV() {
  if (myRenderer == nullptr && owner != nullptr) myRenderer = owner->GetComponent<Renderer>();
  if (myRenderer != nullptr) myRenderer->uvOffset_ = CellOffset(currentFrame);
}

// Restarts the current state at its first frame, or its last when reversed. Pointing pendingState
// back at the current state drops a change to another one.
void Animator::Play() {
  if (pendingState != currentState) {
    pendingState = currentState;
    delayTimer = 0.0f;
  }
  if (currentState >= 0 && currentState < static_cast<int>(states.size())) {
    const AnimatorState& state = states[currentState];
    currentFrame = state.reverse ? state.endFrame : state.startFrame;
  }
  playing = true;
  UpdateUV();
}

// Puts the timer past the delay, so Advance finds no wait to finish and a change queued earlier is
// lost: with a delay of 0.02 the timer becomes 0.12. Asking for the current state resumes playback
// but does not restart its frames.
void Animator::SwitchState(int index) {
  if (index < 0 || index >= stateCount) return;
  pendingState = index;
  playing = true;
  delayTimer = stateChangeDelay + kNoChangePending;
  if (index != currentState) ApplyPendingState();
}

// Starts the wait that Advance counts while the current state plays on. A state that is already
// pending is ignored; otherwise a caller repeating the request every step would keep setting the
// timer back to 0.
void Animator::QueueState(int index) {
  if (index < 0 || index >= stateCount || index == pendingState) return;
  pendingState = index;
  delayTimer = 0.0f;
  playing = true;
}

// Selecting changes only the animator, showing writes to the renderer. They are separate because
// Deserialize needs the first without the second.
void Animator::ApplyPendingState() {
  const int count = static_cast<int>(states.size());
  if (pendingState < 0 || pendingState >= count) return;
  SelectPendingState();
  ShowCurrentState();
}

void Animator::ShowCurrentState() {
  UpdateUV();
  if (myRenderer == nullptr) return;
  if (currentState < 0 || currentState >= static_cast<int>(states.size())) return;
  // A state without a texture leaves whatever the renderer shows.
  if (states[currentState].texture != nullptr) myRenderer->texture_ = states[currentState].texture;
}

void Animator::SelectPendingState() {
  const int count = static_cast<int>(states.size());
  if (pendingState < 0 || pendingState >= count) return;
  // A back-and-forth state is left facing forward, so the next visit starts at its first frame
  // even if this one ended on the way back.
  if (currentState >= 0 && currentState < count &&
      states[currentState].style == AnimationStyleBackAndForth) {
    states[currentState].reverse = false;
    editorStates[currentState].reverse = false;
  }
  currentState = pendingState;
  // Gives the new state's first cell its full frame time.
  frameTimer = 0.0f;
  const AnimatorState& state = states[currentState];
  currentFrame = state.reverse ? state.endFrame : state.startFrame;
}

// One fixed step: the queued change first, then the frame. The wait is counted before the test of
// playing, so a change also arrives while the frames stand still.
void Animator::Advance() {
  const float dt = fixedDeltaTime;
  if (delayTimer < stateChangeDelay) {
    delayTimer += dt;
    if (delayTimer > stateChangeDelay) ApplyPendingState();
  }
  if (!playing) return;
  if (currentState < 0 || currentState >= static_cast<int>(states.size())) return;
  AnimatorState& state = states[currentState];
  frameTimer += dt;
  if (frameTimer < state.frameTime) return;
  // Keeping the remainder holds the average speed: 0.06 against a frame time of 0.05 leaves 0.01
  // for the next cell.
  frameTimer -= state.frameTime;  // at most one cell per step

  if (!state.reverse) {
    ++currentFrame;
    if (currentFrame <= state.endFrame) return;
    // Past the last frame the style decides. No loop rests there; Delayed loop goes back to the
    // first frame and waits until playing is set again, as Play, SwitchState and QueueState do;
    // the default wraps round.
    switch (state.style) {
      case AnimationStyleNoLoop:
        currentFrame = state.endFrame;
        playing = false;
        break;
      case AnimationStyleDelayedLoop:
        currentFrame = state.startFrame;
        playing = false;
        break;
      // The turn skips the end frame so that it is not shown twice: frames 0 to 3 run 0 1 2 3 2 1
      // 0 1.
      case AnimationStyleBackAndForth:
        // A one-frame range has nowhere to turn to: it stays on its frame.
        currentFrame = std::max(state.startFrame, state.endFrame - 1);
        state.reverse = true;
        // Mirrored because DrawAnimatorStatePanel copies the editor's flag back on each draw and
        // would undo the turn.
        editorStates[currentState].reverse = true;
        break;
      default:
        currentFrame = state.startFrame;
        break;
    }
  } else {
    --currentFrame;
    if (currentFrame >= state.startFrame) return;
    // The same rules mirrored: in reverse, a No loop state rests on its start frame and a wrap
    // goes to the end frame.
    switch (state.style) {
      case AnimationStyleNoLoop:
        currentFrame = state.startFrame;
        playing = false;
        break;
      case AnimationStyleDelayedLoop:
        currentFrame = state.endFrame;
        playing = false;
        break;
      case AnimationStyleBackAndForth:
        currentFrame = std::min(state.endFrame, state.startFrame + 1);
        state.reverse = false;
        editorStates[currentState].reverse = false;
        break;
      default:
        currentFrame = state.endFrame;
        break;
    }
  }
}

// Leaves the texture alone; Update sets that itself.
void Animator::RestoreRendererLook() {
  if (myRenderer == nullptr) return;
  myRenderer->material_ = savedMaterial;
  myRenderer->colour_ = savedColour;
}

// Starts the blink, or restarts a running one. With a flash material the sprite gets that material
// in plain white, otherwise only the hurt tint. The normal look comes from OnInit and is not saved
// here, so a second Flash during the first cannot record the flashed look as the normal one.
void Animator::Flash(float duration) {
  flashDuration = duration;
  flashing = true;
  flashPhase = true;
  flashMaterialShown = true;
  firstToggle = true;
  flashToggleTimer = 0.0f;
  flashElapsed = 0.0f;
  unflashedTexture = myRenderer != nullptr ? myRenderer->texture_ : nullptr;
  if (flashMaterial != nullptr && myRenderer != nullptr) {
    myRenderer->material_ = flashMaterial;
    myRenderer->colour_ = vec4{1.0f, 1.0f, 1.0f, 1.0f};
  } else if (myRenderer != nullptr) {
    myRenderer->colour_ = HurtTint(savedColour);
  }
}

// The animation moves first, so the flash works with the texture of the state that is current
// after this step.
void Animator::Update() {
  Advance();
  UpdateUV();
  if (!flashing || myRenderer == nullptr) return;
  const float dt = fixedDeltaTime;
  Texture* stateTexture = currentState >= 0 && currentState < static_cast<int>(states.size())
                              ? states[currentState].texture
                              : nullptr;
  if (stateTexture == nullptr) stateTexture = unflashedTexture;  // the state shows the renderer's own
  flashElapsed += dt;
  if (flashElapsed >= flashDuration) {
    flashing = false;
    flashPhase = false;
    myRenderer->texture_ = stateTexture;
    flashMaterialShown = false;
    RestoreRendererLook();
    return;
  }
  flashToggleTimer += dt;
  if (flashToggleTimer < kFlashToggleTime) return;
  // Toggles come about every 0.1 s. The first shows the saved colour, the second the tint, the
  // third the saved colour again, until flashDuration ends the blink.
  const bool wasPhase = flashPhase;
  flashPhase = !flashPhase;
  flashToggleTimer -= kFlashToggleTime;
  // The flash material stays until the second toggle.
  if (firstToggle) {
    firstToggle = false;
  } else if (flashMaterialShown) {
    flashMaterialShown = false;
    RestoreRendererLook();
  }
  myRenderer->texture_ = stateTexture;
  // Has to follow RestoreRendererLook, which writes the saved colour and would wipe out the tint.
  myRenderer->colour_ = wasPhase ? savedColour : HurtTint(savedColour);
}

// Steps the frames only; the flash is left to Update.
void Animator::EditorUpdate() {
  if (EditedAnimator == this) Advance();
}

// The state count, four settings, then each state's editor copy; the animation windows edit them.
void Animator::Fields(FieldVisitor& v) {
  RecordList list;
  list.count = editorStates.size();
  list.header = [this](FieldVisitor& h) {
    h.Field("State change delay", stateChangeDelay, {.inspected = false});
    h.Field("Frames X", framesX, {.inspected = false});
    h.Field("Frames Y", framesY, {.inspected = false});
    h.Field("Flash Material", flashMaterial, {.inspected = false});
  };
  // HoldReadStates works from the grid and delay held by the header fields, so it needs those read
  // first.
  list.resize = [this](size_t count) { HoldReadStates(count); };
  // Can be less than the count in the text, since HoldReadStates caps it.
  list.held = [this] { return editorStates.size(); };
  list.fields = [this](FieldVisitor& f, size_t i) {
    EditorAnimatorState& state = editorStates[i];
    f.Field("Name", state.name, {.inspected = false});
    f.Field("Texture", state.texture, {.inspected = false});
    f.Field("Start frame", state.startFrame, {.inspected = false});
    f.Field("End frame", state.endFrame, {.inspected = false});
    f.Field("Frame time", state.frameTime, {.inspected = false});
    f.Field("Style", state.style, {.inspected = false});
    f.Field("Reverse", state.reverse, {.inspected = false});
  };
  v.Records("States", list, {.inspected = false});
}

std::string Animator::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

// Makes room for the states about to be read and repairs sizes that would break the grid, with a
// log line for each kind of repair. A count of 0 on a 0 x 4 grid becomes one state on 1 x 4.
void Animator::HoldReadStates(size_t read) {
  int count = static_cast<int>(std::min(read, kMaxListCount));
  // The inspector's rule: a count of 0 or less means 1, so no cell size divides by zero.
  if (count <= 0 || framesX <= 0 || framesY <= 0) {
    LogDebugConsole("Animator of " + (owner ? owner->name : std::string("?")) +
                    ": a state or frame count below 1 was read as 1");
    count = std::max(count, 1);
    framesX = std::max(framesX, 1);
    framesY = std::max(framesY, 1);
  }
  // Widened before the multiplication: 65536 x 65536 does not fit an int and could slip past the
  // limit.
  if (static_cast<long long>(framesX) * framesY > MaxFrameGridCells) {
    LogDebugConsole("Animator of " + (owner ? owner->name : std::string("?")) + ": a grid of " +
                    std::to_string(framesX) + " x " + std::to_string(framesY) + " frames was read as 1 x 1");
    framesX = 1;
    framesY = 1;
  }
  if (count > kMaxStateCount) {
    LogDebugConsole("Animator: " + std::to_string(count) + " states cut to " +
                    std::to_string(kMaxStateCount));
    count = kMaxStateCount;
  }
  SetUp(count, framesX, framesY, stateChangeDelay);
  // Past the delay, so the first Advance after a read does not apply a pending change.
  delayTimer = stateChangeDelay + kNoChangePending;
  // A state the block does not hold is a new one, not what the animator held before.
  for (size_t i = 0; i < editorStates.size(); ++i) {
    // Also clears the texture that SetUp hands down to added states.
    editorStates[i] = EditorAnimatorState{};
    editorStates[i].name = std::to_string(i + 1);
  }
}

void Animator::ApplyReadState(int index) {
  EditorAnimatorState& read = editorStates[index];
  if (read.style < 0 || read.style >= AnimationStyleCount) {
    LogDebugConsole("Animator: unknown style " + std::to_string(read.style) + " read as \"Default\"");
    read.style = AnimationStyleDefault;
  }
  AnimatorState& state = states[index];
  // These three go to the runtime state before DefineState, which copies them back into the editor
  // copy; in the other order the old values would replace the ones just read.
  state.name = read.name;
  state.texture = read.texture;
  state.reverse = read.reverse;
  // Frames below 1 count as 1, so a stored 0 becomes frame 0 and not -1.
  DefineState(index, std::max(read.startFrame, 1), std::max(read.endFrame, 1), read.frameTime, read.style);
}

bool Animator::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // Runs even after a failed read, so that both lists agree on whatever was taken in.
  for (int i = 0; i < static_cast<int>(editorStates.size()); ++i) ApplyReadState(i);
  // The renderer keeps what its own block stored: a read never changes what a save writes.
  SelectPendingState();
  return ok;
}

// For an object "Cat" in state "2" the name ends in Cat_AnimatorState_2.txt. A current state out
// of range leaves the state part empty.
std::string Animator::ExportFilePath() const {
  const std::string stateName =
      currentState >= 0 && currentState < static_cast<int>(editorStates.size())
          ? editorStates[currentState].name
          : std::string();
  return std::string(AnimationStateFolder) + (owner ? owner->name : std::string()) +
         "_AnimatorState_" + stateName + ".txt";
}

// Writes the editor copy of the current state, so the frames in the file are 1-based. True means
// the file was written.
bool Animator::ExportState() {
  if (owner == nullptr || currentState < 0 ||
      currentState >= static_cast<int>(editorStates.size())) {
    return false;
  }
  const EditorAnimatorState& state = editorStates[currentState];
  // Object and state names become part of the file name: they must stay inside the folder.
  if (!IsPlainFileName(owner->name) || !IsPlainFileName(state.name)) {
    LogDebugConsole("Animation state not exported: \"" + owner->name + "\" / \"" + state.name +
                    "\" cannot be part of a file name");
    return false;
  }
  // The folder is not created here; without it nothing is exported.
  if (!Platform::DirectoryExists("Resource Files\\AnimationStateText")) return false;
  const std::string text =
      WriteFields(framesX, framesY, state.name, static_cast<const Texture*>(state.texture),
                  state.startFrame, state.endFrame, state.frameTime, state.style, state.reverse);
  std::string error;
  if (!Platform::WriteTextFileAtomic(ExportFilePath(), text, &error)) {
    LogDebugConsole("Could not save " + ExportFilePath() + ": " + error);
    return false;
  }
  return true;
}

// Here n counts from the state's start frame, and the clamped value is returned so the caller can
// adopt it. For frames 4 to 7, an n of 9 shows cell 7 and returns 3.
int Animator::ShowIKKeyFramerFrame(int selectedState, int n) {
  if (selectedState < 0 || selectedState >= static_cast<int>(states.size())) return 0;
  const AnimatorState& state = states[selectedState];
  n = std::clamp(n, 0, std::max(state.endFrame - state.startFrame, 0));
  if (myRenderer != nullptr && state.texture != nullptr) myRenderer->texture_ = state.texture;
  currentFrame = state.startFrame + n;
  UpdateUV();
  return n;
}

// Here n counts over the whole sheet, whatever the state: 0 to 7 on a 4 x 2 grid.
int Animator::ShowChildKeyFramerFrame(int n) {
  currentFrame = std::clamp(n, 0, framesX * framesY - 1);
  UpdateUV();
  return currentFrame;
}

// The fields edit separate inspector values, so a 0 typed on the way to another number never
// reaches SetUp.
bool Animator::DrawSizeFields() {
  bool changed = InspectInt("Number of states", inspectorStateCount, 2);
  changed |= InspectInt("Number of frames X", inspectorFramesX, 2);
  changed |= InspectInt("Number of frames Y", inspectorFramesY, 2);
  if (inspectorStateCount > 0 && inspectorFramesX > 0 && inspectorFramesY > 0) {
    // Only a real change rebuilds the grid, so showing the animator keeps its change delay.
    if (inspectorStateCount != stateCount || inspectorFramesX != framesX ||
        inspectorFramesY != framesY) {
      SetUp(inspectorStateCount, inspectorFramesX, inspectorFramesY, stateChangeDelay);
    }
    return changed;
  }
  if (showEditorError != nullptr) {
    showEditorError("Number of states or frames cannot be less than or equal to zero!", "OK");
  }
  // Only the values at fault become 1. The grid follows on the next draw, when the comparison
  // above sees the difference.
  if (inspectorStateCount <= 0) inspectorStateCount = 1;
  if (inspectorFramesX <= 0) inspectorFramesX = 1;
  if (inspectorFramesY <= 0) inspectorFramesY = 1;
  return changed;
}

void Animator::DrawInspector() {
  DrawSizeFields();
  if (inspectMaterialField != nullptr && inspectMaterialField("Flash Material", flashMaterial)) {
    OnInspectorChanged();
  }
  if (inspectorIdSuffix.empty()) return;
  // ImGui derives a button's ID from its label, so the suffix tells apart the buttons of several
  // animators.
  if (ImGui::Button(("Edit states" + inspectorIdSuffix).c_str())) {
    EditedAnimator = this;
    if (myRenderer != nullptr && currentState >= 0 &&
        currentState < static_cast<int>(states.size())) {
      myRenderer->texture_ = states[currentState].texture;
    }
    // The animation windows come with the editor; they open on EditedAnimator.
    if (openAnimationEditorWindows != nullptr) openAnimationEditorWindows();
  }
}

// Edits the editor copy of one state and then writes it over the runtime state on every draw, so
// changes play at once without a separate apply step.
void DrawAnimatorStatePanel(int selectedState, float windowWidth) {
  Animator* animator = EditedAnimator;
  if (animator == nullptr || selectedState < 0 ||
      selectedState >= static_cast<int>(animator->editorStates.size())) {
    return;
  }
  EditorAnimatorState& copy = animator->editorStates[selectedState];
  ImGui::PushItemWidth(windowWidth * 0.45f);
  InspectString("State name", copy.name, 0);
  if (ImGui::Button("Export state to text file")) animator->ExportState();
  Texture* before = copy.texture;
  InspectTexture("Texture", copy.texture);
  if (copy.texture != before && animator->myRenderer != nullptr) {
    animator->myRenderer->texture_ = copy.texture;
  }
  InspectInt("Start frame", copy.startFrame, 2);
  InspectInt("End frame", copy.endFrame, 2);
  InspectFloat("Frame time", copy.frameTime, 2);
  // Clamped for the label alone; the stored style stays as it is.
  const int style = std::clamp(copy.style, 0, AnimationStyleCount - 1);
  if (ImGui::Button((std::string("Style: ") + AnimationStyleNames[style]).c_str())) {
    copy.styleListOpen = !copy.styleListOpen;
    if (copy.styleListOpen) copy.styleChoice = -1;
  }
  if (copy.styleListOpen &&
      ImGui::ListBox("##Styles", &copy.styleChoice, AnimationStyleNames, AnimationStyleCount) &&
      copy.styleChoice >= 0) {
    copy.styleListOpen = false;
    copy.style = copy.styleChoice;
    // A new style restarts the current state, so it is seen from the first frame, or from the last
    // in reverse.
    animator->pendingState = animator->currentState;
    animator->delayTimer = 0.0f;
    animator->playing = true;
    if (animator->currentState >= 0 &&
        animator->currentState < static_cast<int>(animator->states.size())) {
      const AnimatorState& current = animator->states[animator->currentState];
      animator->currentFrame = current.reverse ? current.endFrame : current.startFrame;
    }
  }
  AnimatorState& runtime = animator->states[selectedState];
  // Back to 0-based frames, as in DefineState.
  runtime.startFrame = copy.startFrame - 1;
  runtime.endFrame = copy.endFrame - 1;
  runtime.frameTime = copy.frameTime;
  runtime.style = copy.style;
  runtime.reverse = copy.reverse;
  runtime.texture = copy.texture;
  runtime.name = copy.name;
  // Drawn after the copying, so a change here reaches playback on the next draw.
  InspectBool("Reverse playback", copy.reverse);
  ImGui::PopItemWidth();
}
