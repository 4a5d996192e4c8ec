/*
 * Poses a chain of IKSegment links between a head object and the handler's own object. BuildChain
 * creates the links from prefabs. In play they either follow the head object or are stretched
 * between lock points that key-frame animators move; in both cases the chain is finally shifted so
 * that its last tail lies on the handler. OnInit copies the stored key frames into those
 * animators, so it must run before the lock points can be used. The free functions at the end let
 * a key framer window edit the handler last chosen in the inspector.
 */
#include "components/ikhandler.h"

#include <algorithm>
#include <imgui.h>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/iksegment.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/errorlog.h"

IKHandler* EditedIKHandler = nullptr;
// Stays null unless something installs a window, so it is checked before each call.
void (*openIKKeyFramerWindow)(Animator* parentAnimator) = nullptr;

namespace {

const char* const kSource = "components\\ikhandler";

GameObject* TemplateOf(const Prefab* prefab) { return prefab != nullptr ? prefab->root : nullptr; }

// Per state its key frames, per key frame its points (the links' heads, then the handler's own
// position), per state the animator frame its key frames start at.
void PointField(FieldVisitor& v, vec2& point) { v.Field("Point", point, {.inspected = false}); }
void FramePoints(FieldVisitor& v, std::vector<vec2>& points) {
  RecordsOf(v, "Points", points, PointField, {.inspected = false});
}
void StateFrames(FieldVisitor& v, std::vector<std::vector<vec2>>& frames) {
  RecordsOf(v, "Key Frames", frames, FramePoints, {.inspected = false});
}
void OffsetField(FieldVisitor& v, int& offset) { v.Field("Frame offset", offset, {.inspected = false}); }

void Report(const IKHandler* handler, const std::string& problem) {
  LogDebugConsole("IKHandler of " + (handler->owner ? handler->owner->name : std::string("?")) +
                  ": " + problem);
}

}  // namespace

Component* IKHandler::Clone() { return new IKHandler(*this); }

// The links are not parented to the handler, so its own movement does not carry them along;
// SlideOntoHandler brings them back to it.
GameObject* IKHandler::ChainParent() const {
  if (currentScene != nullptr && currentScene->root != nullptr) return currentScene->root;
  // Outside a loaded scene the links go under the handler's top ancestor.
  Transform* top = transform;
  while (top->parent != nullptr) top = top->parent;
  return top->owner;
}

// Link 0 comes from the head prefab, all later ones from the tail prefab. The chain may end up
// shorter than numSegments when a prefab or its IKSegment is missing, so code that indexes links
// must go by links.size().
void IKHandler::BuildChain() {
  GameObject* headTemplate = TemplateOf(headPrefab);
  if (headTemplate != nullptr) {
    LogCriticalError(headTemplate->GetComponent<IKSegment>() != nullptr,
                     "Head prefab object in IK handler has no IKSegment component",
                     "objSegmentComp", kSource);
  }
  links.clear();
  for (int i = 0; i < numSegments; ++i) {
    GameObject* linkTemplate = i == 0 ? headTemplate : TemplateOf(tailPrefab);
    if (linkTemplate == nullptr) {
      Report(this, i == 0 ? "no head prefab, no chain built" : "no tail prefab, chain cut short");
      break;
    }
    GameObject* link = GameObject::Instantiate(linkTemplate);
    ChainParent()->transform.AddChild(link);
    // The links are made anew by each BuildChain, so saved copies would come on top of the new
    // ones.
    link->excludeFromSave = true;
    // The link takes the handler's active state before its components are initialised.
    link->SetActive(owner->isActive, true);
    for (Component* component : link->components) component->OnInit();
    for (Transform* child : link->transform.children) child->owner->Init();
    IKSegment* segment = link->GetComponent<IKSegment>();
    if (segment == nullptr) {
      Report(this, "tail prefab has no IKSegment, chain cut short");
      break;
    }
    segment->length = segmentLength;
    links.push_back(segment);
  }
}

void IKHandler::EditorInit() {
  BuildChain();
  headObject = GameObject::Find(headObjectName);
  LogCriticalError(headObject != nullptr, "No head object for IKHandler", "headObject", kSource);
}

// Also refreshes parentAnimatorObject, which SetupChildKeyFrames binds the child animator to right
// after this call.
Animator* IKHandler::FindParentAnimator() {
  parentAnimatorObject = GameObject::Find(parentAnimatorObjectName);
  return parentAnimatorObject != nullptr ? parentAnimatorObject->GetComponent<Animator>() : nullptr;
}

// Copies one point of every stored key frame into the child animator, shifted by the state's frame
// offset. With a 4 by 2 sheet there are 8 cells; at offset 3, key frame 2 goes to frame 5, while
// key frame 5 would go to frame 8 and is skipped. Frames that no key frame reaches are not written
// here.
void IKHandler::SetupChildKeyFrames(ChildKeyFrameAnimator* ckfa, int pointIndex) {
  if (ckfa == nullptr) return;
  Animator* animator = FindParentAnimator();
  if (animator == nullptr) {
    Report(this, "no animator on the parent animator object \"" + parentAnimatorObjectName + "\"");
    return;
  }
  ckfa->SetStateCount(keyFrames.size());
  ckfa->BindAnimator(parentAnimatorObject);
  const size_t cells = static_cast<size_t>(animator->framesX) * animator->framesY;
  for (size_t state = 0; state < keyFrames.size(); ++state) {
    ckfa->SetFrameCount(static_cast<int>(state), cells);
    const int offset = state < frameOffsets.size() ? frameOffsets[state] : 0;
    std::vector<ChildKeyFrame>& target = ckfa->states[state].keyFrames;
    for (size_t k = 0; k < keyFrames[state].size(); ++k) {
      // Signed, so that a negative offset gives a negative index and is skipped; unsigned
      // arithmetic would wrap it to a huge one.
      const long index = static_cast<long>(offset) + static_cast<long>(k);
      const std::vector<vec2>& points = keyFrames[state][k];
      if (index < 0 || index >= static_cast<long>(target.size())) continue;
      if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size())) continue;
      target[index].localPosition = points[pointIndex];
    }
  }
}

// Shares the points of each key frame out among the animators: the head object takes point 0, lock
// object i takes point i, and the handler takes the last one, numSegments. With 3 segments that is
// points 0 to 2 for the locks and point 3 for the handler.
void IKHandler::OnInit() {
  EditorInit();
  headChildKeyframer = headObject->GetComponent<ChildKeyFrameAnimator>();
  LogCriticalError(headChildKeyframer != nullptr, "No child keyframe animator for head object",
                   "headChildKeyframer", kSource);
  childKeyFrameAnimators.clear();
  lockTransforms.clear();
  parentAnimatorObject = GameObject::Find(parentAnimatorObjectName);
  headChildKeyframer->currentState = 0;
  SetupChildKeyFrames(headChildKeyframer, 0);
  childKeyFrameAnimators.push_back(headChildKeyframer);
  ownAnimator = owner->GetComponent<Animator>();

  // The locking prefab is optional. Without it the handler is the only lock point, which is too
  // few for even one link, so LateUpdate can pose the chain only in follow mode.
  if (GameObject* lockTemplate = TemplateOf(lockingPrefab)) {
    LogCriticalError(lockTemplate->GetComponent<ChildKeyFrameAnimator>() != nullptr,
                     "No child keyframe animator for subsequent objects", "ckfa", kSource);
    for (int i = 0; i < numSegments; ++i) {
      GameObject* lock = GameObject::Instantiate(lockTemplate);
      // The locks are children of the handler because their points are stored as offsets from it.
      transform->AddChild(lock);
      ChildKeyFrameAnimator* ckfa = lock->GetComponent<ChildKeyFrameAnimator>();
      SetupChildKeyFrames(ckfa, i);
      ckfa->currentState = 0;
      lockTransforms.push_back(&lock->transform);
      childKeyFrameAnimators.push_back(ckfa);
    }
  }
  if (ChildKeyFrameAnimator* own = owner->GetComponent<ChildKeyFrameAnimator>()) {
    SetupChildKeyFrames(own, numSegments);
    childKeyFrameAnimators.push_back(own);
  } else {
    Report(this, "no ChildKeyFrameAnimator on the handler's own object");
  }
  // The handler closes the list as the far end of the last link: n locks and the handler make the
  // n + 1 points that n links need.
  lockTransforms.push_back(transform);
}

// Works from the head down, since each link follows the tail the link before it has just been
// given. The chain must not be empty; the callers check that.
void IKHandler::FollowHead(vec2 target) {
  links[0]->Follow(target);
  for (size_t i = 1; i < links.size(); ++i) links[i]->Follow(links[i - 1]->tail);
}

// Moves the whole chain by one offset, which keeps its shape. If the last tail is at (5, 1) and
// the handler at (2, 0), every head and tail moves by (-3, -1). Each link's object sits midway
// between its ends. The first head may therefore end up away from the target it followed.
void IKHandler::SlideOntoHandler() {
  const vec2 shift = transform->globalPosition - links.back()->tail;
  for (IKSegment* link : links) {
    link->head = link->head + shift;
    link->tail = link->tail + shift;
    link->transform->SetPosition((link->head + link->tail) * 0.5f);
  }
}

// Runs the pose in the late update and finishes either mode with the slide onto the handler. A
// missing head object makes the chain follow the world origin.
void IKHandler::LateUpdate() {
  if (numSegments <= 0 || links.empty()) return;
  if (follow) {
    parentAnimatorObject = GameObject::Find(parentAnimatorObjectName);
    FollowHead(headObject != nullptr ? headObject->transform.globalPosition : vec2{0.0f, 0.0f});
  } else {
    // Each link needs a lock point at both ends.
    if (lockTransforms.size() < links.size() + 1) return;
    for (size_t i = 0; i < links.size(); ++i) {
      links[i]->PlaceBetween(lockTransforms[i]->globalPosition,
                             lockTransforms[i + 1]->globalPosition);
    }
  }
  SlideOntoHandler();
}

// Follows the head whatever the follow flag says: the lock objects are made in OnInit, and
// EditorInit creates none.
void IKHandler::EditorUpdate() {
  if (numSegments <= 0 || links.empty()) return;
  FollowHead(headObject != nullptr ? headObject->transform.globalPosition : vec2{0.0f, 0.0f});
  SlideOntoHandler();
}

// Gives each frame of the state numSegments + 1 points, one per link and one for the handler.
// Existing points stay as far as they fit. A negative segment count is taken as 0.
void IKHandler::SetFrameCount(int state, size_t count) {
  if (state < 0 || state >= static_cast<int>(keyFrames.size())) return;
  const size_t points = static_cast<size_t>(std::max(numSegments, 0)) + 1;
  keyFrames[state].resize(count);
  for (std::vector<vec2>& frame : keyFrames[state]) frame.resize(points);
}

void IKHandler::PreviewKeyFrame(int state, int frame) {
  if (state < 0 || state >= static_cast<int>(keyFrames.size())) return;
  if (frame < 0 || frame >= static_cast<int>(keyFrames[state].size())) return;
  const std::vector<vec2>& points = keyFrames[state][frame];
  const size_t n = static_cast<size_t>(std::max(numSegments, 0));
  // A frame stored for a shorter chain has no point n, so it is not previewed.
  if (points.size() < n + 1) return;
  // The handler moves first: the head's point is an offset from the global position this gives it.
  // The last point is a local position, unlike the others.
  transform->SetLocalPosition(points[n]);
  const vec2 h = transform->globalPosition;
  if (headObject != nullptr) headObject->transform.SetPosition(h + points[0]);
  for (size_t i = 0; i < n && i < links.size(); ++i) {
    links[i]->PlaceBetween(h + points[i], h + points[i + 1]);
  }
  if (!links.empty()) SlideOntoHandler();
}

// Stores the link heads relative to the handler and then the handler's local position. With the
// handler at (10, 4), a head at (12, 7) is stored as (2, 3). The number of points follows the
// links really built, and PreviewKeyFrame ignores the frame if that is fewer than numSegments + 1.
void IKHandler::CaptureKeyFrame(int state, int frame) {
  if (state < 0 || state >= static_cast<int>(keyFrames.size())) return;
  if (frame < 0 || frame >= static_cast<int>(keyFrames[state].size())) return;
  std::vector<vec2> points;
  for (IKSegment* link : links) points.push_back(link->head - transform->globalPosition);
  points.push_back(transform->localPosition);
  keyFrames[state][frame] = points;
}

// Sees to it that every state has at least one key frame, so a new state can be edited at once.
// States that already have frames keep them, a smaller count drops the last states, and new
// offsets start at 0.
void IKHandler::ResizeKeyFrameStates(size_t count) {
  const size_t points = static_cast<size_t>(std::max(numSegments, 0)) + 1;
  keyFrames.resize(count);
  for (auto& frames : keyFrames) {
    if (frames.empty()) frames.assign(1, std::vector<vec2>(points));
  }
  frameOffsets.resize(count, 0);
}

std::string IKHandler::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this);
}

bool IKHandler::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // Only the upper end is limited. A negative count may remain, which is why loops simply don't
  // run for it and point counts take max(numSegments, 0).
  if (numSegments > MaxSegments) {
    Report(this, std::to_string(numSegments) + " segments cut to " + std::to_string(MaxSegments));
    numSegments = MaxSegments;
  }
  return ok;
}

// The settings, then the key frames, which the IK key framer window edits.
void IKHandler::Fields(FieldVisitor& v) {
  v.Field("Head prefab", headPrefab);
  v.Field("Tail prefab", tailPrefab);
  v.Field("Locking prefab", lockingPrefab);
  v.Field("Num segments", numSegments);
  v.Field("Segment length", segmentLength);
  v.Field("Head object", headObjectName);
  v.Field("Parent animator object", parentAnimatorObjectName);
  RecordsOf(v, "Key Frame States", keyFrames, StateFrames, {.inspected = false});
  RecordsOf(v, "Frame Offsets", frameOffsets, OffsetField, {.inspected = false});
}

void IKHandler::DrawInspector() {
  const bool changed = InspectFieldsOf(*this);
  if (!inspectorIdSuffix.empty() && ImGui::Button("Edit frames##IKHANDLER")) {
    // The choice is recorded even when no window is installed; the panel functions below all work
    // on this handler.
    EditedIKHandler = this;
    // The IK keyframer window comes with the editor.
    if (openIKKeyFramerWindow != nullptr) openIKKeyFramerWindow(FindParentAnimator());
  }
  if (changed) OnInspectorChanged();
}

// Shows the offset of state s and the link points of its key frame f. With 3 segments these are
// Position 1 to 3; the fourth point, the handler's own position, is not offered. An edit is
// previewed on the chain at once.
void DrawIKKeyFramePanel(int s, int f) {
  IKHandler* handler = EditedIKHandler;
  if (handler == nullptr || s < 0 || s >= static_cast<int>(handler->keyFrames.size())) return;
  if (f < 0 || f >= static_cast<int>(handler->keyFrames[s].size())) return;
  // Frame offsets are stored in a list of their own and may be fewer than the states, so the
  // missing ones are filled with 0 before s indexes them.
  if (handler->frameOffsets.size() < handler->keyFrames.size()) {
    handler->frameOffsets.resize(handler->keyFrames.size(), 0);
  }
  bool changed = InspectInt("Frame offset", handler->frameOffsets[s], 0);
  std::vector<vec2>& points = handler->keyFrames[s][f];
  for (int i = 0; i < handler->numSegments && i < static_cast<int>(points.size()); ++i) {
    const std::string label = "Position " + std::to_string(i + 1);
    // The |= calls InspectVec2 for every point even after a change; || would stop drawing the
    // remaining fields in that frame.
    changed |= InspectVec2(label.c_str(), points[i]);
  }
  if (changed) {
    handler->PreviewKeyFrame(s, f);
    handler->OnInspectorChanged();
  }
}

// Does nothing while no handler has been chosen for editing, so the window may call it at any
// time.
void CaptureIKKeyFrame(int selectedState, int frame) {
  if (EditedIKHandler != nullptr) EditedIKHandler->CaptureKeyFrame(selectedState, frame);
}

void ResizeIKKeyFrameStates(size_t count) {
  if (EditedIKHandler != nullptr) EditedIKHandler->ResizeKeyFrameStates(count);
}
