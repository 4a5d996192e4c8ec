#pragma once
// Drives a chain of generated link objects (each with an IKSegment) between the handler's object
// and a head object. Follow mode: every link chases the one before it, the first the head, and
// the chain is slid so its end sits on the handler. Key-frame mode: the chain is laid between
// lock points posed by ChildKeyFrameAnimators from the parent animator's state and frame.
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class Animator;
class ChildKeyFrameAnimator;
class GameObject;
class IKSegment;
class Prefab;
class Transform;

class IKHandler : public Component {
 public:
  static constexpr const char* TypeName = "class IKHandler";
  // More links than any chain needs; a larger count from a file is cut to it.
  static constexpr int MaxSegments = 256;

  Prefab* headPrefab = nullptr;
  Prefab* tailPrefab = nullptr;
  Prefab* lockingPrefab = nullptr;
  std::vector<IKSegment*> links;
  std::vector<Transform*> lockTransforms;  // the lock clones, then the handler's own
  // Per state, per frame: numSegments + 1 points.
  std::vector<std::vector<std::vector<vec2>>> keyFrames;
  int numSegments = 0;
  float segmentLength = 0.0f;
  std::string headObjectName;
  GameObject* headObject = nullptr;
  Animator* ownAnimator = nullptr;
  ChildKeyFrameAnimator* headChildKeyframer = nullptr;
  std::string parentAnimatorObjectName;
  GameObject* parentAnimatorObject = nullptr;
  bool follow = false;  // set by game code
  std::vector<ChildKeyFrameAnimator*> childKeyFrameAnimators;
  std::vector<int> frameOffsets;  // per state: the animator frame its key frames start at

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void LateUpdate() override;
  void EditorInit() override;
  void EditorUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  Animator* FindParentAnimator();
  void SetupChildKeyFrames(ChildKeyFrameAnimator* ckfa, int pointIndex);
  void SetFrameCount(int state, size_t count);
  void PreviewKeyFrame(int state, int frame);
  // The keyframer's capture: the links' heads relative to the handler, then its local position.
  void CaptureKeyFrame(int state, int frame);
  void ResizeKeyFrameStates(size_t count);

 private:
  void BuildChain();
  void FollowHead(vec2 target);
  void SlideOntoHandler();
  GameObject* ChainParent() const;
};

extern IKHandler* EditedIKHandler;
// Seam to the editor: the IK keyframer window (opened with the parent animator, frame 0 and no
// state selected). The prefab field is objects/inspectorwidgets.h's inspectPrefabField.
extern void (*openIKKeyFramerWindow)(Animator* parentAnimator);

// Keyframer panel helpers on EditedIKHandler for the window's selected state and frame.
void DrawIKKeyFramePanel(int selectedState, int selectedFrame);
void CaptureIKKeyFrame(int selectedState, int frame);
void ResizeIKKeyFrameStates(size_t count);
