#pragma once
// Sprite-sheet animation on the object's Renderer. A sheet is an X x Y grid of cells numbered row
// by row from 0; a state is a range of cells with a frame time, an end-of-range style, a play
// direction and its own texture. Game code switches states by index.
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class Material;
class Renderer;
class Texture;

enum AnimationStyle : int {
  AnimationStyleDefault = 0,  // loop
  AnimationStyleNoLoop = 1,
  AnimationStyleDelayedLoop = 2,
  AnimationStyleBackAndForth = 3,
};
constexpr int AnimationStyleCount = 4;
extern const char* const AnimationStyleNames[AnimationStyleCount];

// Runtime state, 0-based frames.
struct AnimatorState {
  int startFrame = 0;
  int endFrame = 0;
  float frameTime = 0.1f;  // seconds per cell
  int style = AnimationStyleDefault;
  bool reverse = false;
  Texture* texture = nullptr;
  std::string name;
};

// The editable copy the text block and the export write, 1-based frames.
struct EditorAnimatorState {
  int startFrame = 1;
  int endFrame = 1;
  float frameTime = 0.1f;
  int style = AnimationStyleDefault;
  bool reverse = false;
  Texture* texture = nullptr;
  std::string name;
  bool styleListOpen = false;
  int styleChoice = -1;
};

constexpr const char* AnimationStateFolder = "Resource Files\\AnimationStateText\\";
// 256 x 256 cells of 64 pixels fill the largest texture; a frame grid beyond it comes from a
// broken file, and its cell count would overflow the frame arithmetic and the key-frame tables.
constexpr long long MaxFrameGridCells = 65536;

class Animator : public Component {
 public:
  static constexpr const char* TypeName = "class Animator";

  int currentState = 0;
  int pendingState = 0;
  int currentFrame = 0;  // absolute cell index
  int framesX = 1;
  int framesY = 1;
  int inspectorFramesX = 1;
  int inspectorFramesY = 1;
  float invFramesX = 1.0f;
  float invFramesY = 1.0f;
  std::vector<AnimatorState> states;
  std::vector<EditorAnimatorState> editorStates;
  float frameTimer = 0.0f;
  float stateChangeDelay = 0.02f;
  float delayTimer = 0.0f;
  Renderer* myRenderer = nullptr;
  bool flashing = false;
  bool flashPhase = false;
  float flashElapsed = 0.0f;
  float flashDuration = 0.0f;
  float flashToggleTimer = 0.0f;
  bool flashMaterialShown = false;
  bool firstToggle = false;
  Material* savedMaterial = nullptr;
  vec4 savedColour{1.0f, 1.0f, 1.0f, 1.0f};
  Texture* unflashedTexture = nullptr;  // the renderer's texture when a flash began
  Material* flashMaterial = nullptr;
  bool playing = true;  // a placed sprite animates without game code starting it
  int stateCount = 0;
  int inspectorStateCount = 0;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void Update() override;
  void EditorUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void SetUp(int count, int newFramesX, int newFramesY, float changeDelay);
  // start and end are 1-based.
  void DefineState(int index, int start, int end, float frameTime, int style);
  void Play();
  void SwitchState(int index);  // at once
  void QueueState(int index);   // after the change delay
  void Flash(float duration);
  // Writes the current state's editor copy to the state export file; false when nothing was written.
  bool ExportState();
  std::string ExportFilePath() const;
  void Advance();
  // The pending state from its first frame, shown on the renderer.
  void ApplyPendingState();
  // Shows the current frame's cell and the state's texture on the renderer; a state without a
  // texture keeps the renderer's own.
  void ShowCurrentState();
  // UV offset of a cell: ((f mod X) / X, (f div X + 1) / Y).
  vec2 CellOffset(int frame) const;
  void UpdateUV();

  // Keyframer windows: show frame start + n of the selected state, or cell n of the sheet.
  int ShowIKKeyFramerFrame(int selectedState, int n);
  int ShowChildKeyFramerFrame(int n);

  // The state and frame counts (also drawn by the editor's animation window).
  bool DrawSizeFields();

 private:
  // The read header and state count checked, then the states held.
  void HoldReadStates(size_t count);
  // A read editor copy checked and made the running state.
  void ApplyReadState(int index);
  void RestoreRendererLook();
  // ApplyPendingState without touching the renderer.
  void SelectPendingState();
};

// The animator whose states the animation window edits (none while it is closed).
extern Animator* EditedAnimator;
// Seam to the editor's animation windows: opens them on EditedAnimator and resets their selection.
extern void (*openAnimationEditorWindows)();
// Seam to the editor's Error modal.
extern void (*showEditorError)(const std::string& message, const std::string& button);

// The state panel of the animation window for its selected state of EditedAnimator.
void DrawAnimatorStatePanel(int selectedState, float windowWidth);
