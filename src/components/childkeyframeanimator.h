#pragma once
// Poses its object from a table of key frames indexed by the current frame of another object's
// Animator: per state and cell a local position, rotation, scale and sprite UV offset, copied
// each LateUpdate without blending.
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class Animator;
class GameObject;
class Renderer;

struct ChildKeyFrame {
  vec2 localPosition{0.0f, 0.0f};
  float localRotation = 0.0f;  // degrees
  vec2 localScale{1.0f, 1.0f};
  vec2 uvOffset{0.0f, 0.0f};
};

struct ChildKeyFrameState {
  std::string name;
  std::vector<ChildKeyFrame> keyFrames;
};

class ChildKeyFrameAnimator : public Component {
 public:
  static constexpr const char* TypeName = "class ChildKeyFrameAnimator";

  Renderer* myRenderer = nullptr;
  std::vector<ChildKeyFrameState> states;
  int currentState = 0;
  int editedFrame = 0;
  Animator* boundAnimator = nullptr;
  float capturedRotation = 0.0f;
  vec2 capturedUV{0.0f, 0.0f};
  vec2 capturedScale{1.0f, 1.0f};
  int framesX = 1;
  int framesY = 1;
  int hoveredCell = -1;

  void Fields(FieldVisitor& v) override;
  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void LateUpdate() override;
  void DrawInspector() override;

  void SetStateCount(size_t count);
  void SetFrameCount(int state, size_t count);
  // Binds the Animator of the object; when it has one the pose is captured and this is enabled.
  void BindAnimator(GameObject* object);
  void CapturePose();
  // (0, 0) outside the table.
  vec2 GetKeyFramePosition(int state, int frame) const;
  // The key frame of the bound animator's frame, or none when the table does not cover it.
  const ChildKeyFrame* CurrentKeyFrame() const;
  void ApplyKeyFrame(const ChildKeyFrame& frame);

 private:
  void StateFields(FieldVisitor& v, ChildKeyFrameState& state);
  ChildKeyFrame NewKeyFrame() const;
  bool reportedGap_ = false;
};

extern ChildKeyFrameAnimator* EditedChildKeyFrameAnimator;
// Seam to the editor's child keyframer window: opened with the renderer and the animator of the
// object's parent, frame 0 and no state selected.
extern void (*openChildKeyFramerWindow)(Renderer* renderer, Animator* parentAnimator);

// The child keyframer window's panel for its selected state and frame.
void DrawChildKeyFramePanel(int selectedState, int selectedFrame);
