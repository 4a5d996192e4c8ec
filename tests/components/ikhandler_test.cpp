/*
 * Exercises an inverse kinematics chain in its two modes: following a head object, and lying
 * between lock points. The fixture uses one prefab for the links at both ends and sets three
 * segments of length 10. EditorInit creates the links, after which LateUpdate, preview and capture
 * work on them, so tests that need links call it first. Further tests cover a single link, missing
 * prefabs or animators, and the saved form of the key frames.
 */
#include "components/ikhandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/iksegment.h"
#include "components/renderer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"

namespace {

float Distance(vec2 a, vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class IKChain : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* linkTemplate = new GameObject("Link template");
    linkTemplate->AddComponent<IKSegment>();
    linkPrefab = new Prefab("Resource Files\\Prefabs\\Link.pfb", linkTemplate, 1);
    handlerObject = new GameObject("Arm", {0, 0});
    // The head stands 50 away while the chain can span only 30, so in follow mode the links end up
    // stretched straight.
    head = new GameObject("IKTestHead", {50, 0});
    handler = handlerObject->AddComponent<IKHandler>();
    handler->headPrefab = linkPrefab;
    handler->tailPrefab = linkPrefab;
    handler->numSegments = 3;
    handler->segmentLength = 10.0f;
    handler->headObjectName = "IKTestHead";
  }
  void TearDown() override {
    GameObject::DeleteTree(handlerObject);
    GameObject::DeleteTree(head);
    delete linkPrefab;
  }

  Prefab* linkPrefab = nullptr;
  GameObject* handlerObject = nullptr;
  GameObject* head = nullptr;
  IKHandler* handler = nullptr;
};

TEST_F(IKChain, FollowModeSlidesTheChainOntoTheHandler) {
  handler->EditorInit();
  ASSERT_EQ(handler->links.size(), 3u);
  // EditorInit makes the links from the prefabs again, so they are kept out of the saved scene.
  EXPECT_TRUE(handler->links[0]->owner->excludeFromSave);
  handler->follow = true;
  handler->LateUpdate();
  for (IKSegment* link : handler->links) {
    EXPECT_NEAR(Distance(link->head, link->tail), 10.0f, 1e-4f);
    vec2 middle = (link->head + link->tail) * 0.5f;
    EXPECT_NEAR(Distance(link->transform->globalPosition, middle), 0.0f, 1e-4f);
  }
  EXPECT_NEAR(Distance(handler->links.back()->tail, vec2{0, 0}), 0.0f, 1e-4f);
  EXPECT_LE(Distance(handler->links[0]->head, vec2{0, 0}), 30.0f + 1e-4f);
  // Behind a head at 50 the links reach back to 20. Sliding the chain by -20 puts the last tail on
  // the handler at 0 and the first head at 30.
  EXPECT_NEAR(handler->links[0]->head.x, 30.0f, 1e-4f);
}

TEST_F(IKChain, KeyFrameModeLaysLinksBetweenLockPoints) {
  handler->EditorInit();
  // Three links need four lock points: link i runs from point i to point i + 1, so the tail of
  // link 1 lies on point 2 at x 20.
  GameObject* locks[4];
  for (int i = 0; i < 4; ++i) {
    locks[i] = new GameObject("Lock", {static_cast<float>(10 * i), 5.0f});
    handlerObject->transform.AddChild(locks[i]);
    handler->lockTransforms.push_back(&locks[i]->transform);
  }
  // The last point is now the handler itself, so the last tail is expected at (0, 0) and not at
  // the fourth lock, (30, 5).
  handler->lockTransforms.back() = &handlerObject->transform;
  handler->LateUpdate();
  EXPECT_FLOAT_EQ(handler->links[0]->head.x, 0.0f);
  EXPECT_FLOAT_EQ(handler->links[1]->tail.x, 20.0f);
  EXPECT_NEAR(Distance(handler->links.back()->tail, vec2{0, 0}), 0.0f, 1e-4f);

  handler->lockTransforms.resize(2);  // too few lock points: the step is skipped
  // No check follows; the call only has to return without reading a third or fourth lock point.
  handler->LateUpdate();
}

TEST(IKSegmentTest, LinkBetweenTwoPointsPointsFromTailToHead) {
  GameObject object("Link");
  IKSegment* segment = object.AddComponent<IKSegment>();
  segment->PlaceBetween({0, 0}, {10, 0});
  // The first argument is the head and the second the tail, so the direction is (0, 0) - (10, 0),
  // which points left: 180 degrees.
  EXPECT_FLOAT_EQ(object.transform.globalRotation, 180.0f);
  segment->length = 5.0f;
  segment->tail = {0, 0};
  segment->Follow({0, 0});  // target on the tail: no direction, no NaN
  EXPECT_FLOAT_EQ(segment->tail.x, 0.0f);
  for (Component* component : object.components) delete component;
  // The object lives on the stack and its components were just deleted by hand, so the list must
  // not keep pointers to them when the object is destroyed.
  object.components.clear();
}

TEST_F(IKChain, NoSegmentsLeavesTheHandlerIdleAndMissingPrefabsAreReported) {
  handler->numSegments = 0;
  handler->EditorInit();
  handler->follow = true;
  handler->LateUpdate();
  EXPECT_TRUE(handler->links.empty());

  handler->numSegments = 3;
  handler->tailPrefab = nullptr;
  const size_t logged = debugConsoleLog.size();
  handler->EditorInit();
  // The first link comes from the head prefab. Building stops at the missing tail prefab, with one
  // message rather than one for each of the two links left out.
  EXPECT_EQ(handler->links.size(), 1u);
  EXPECT_EQ(debugConsoleLog.size(), logged + 1);
  handler->LateUpdate();
}

TEST_F(IKChain, MissingParentAnimatorIsReportedAndSkipped) {
  head->AddComponent<ChildKeyFrameAnimator>()->Reset();
  handlerObject->AddComponent<ChildKeyFrameAnimator>()->Reset();
  handler->parentAnimatorObjectName = "Nobody";
  handler->ResizeKeyFrameStates(2);
  handler->frameOffsets = {50};  // shorter than the states and far outside any sheet
  const size_t logged = debugConsoleLog.size();
  handler->OnInit();
  EXPECT_GT(debugConsoleLog.size(), logged);
  // Only the head and the handler carry this animator, and both are collected although the parent
  // was not found.
  EXPECT_EQ(handler->childKeyFrameAnimators.size(), 2u);
  EXPECT_EQ(handler->lockTransforms.size(), 1u);

  GameObject* parent = new GameObject("IKTestParent");
  parent->AddComponent<Renderer>();
  Animator* animator = parent->AddComponent<Animator>();
  animator->Reset();
  animator->SetUp(2, 2, 2, 0.02f);
  handler->parentAnimatorObjectName = "IKTestParent";
  ChildKeyFrameAnimator* headKeys = head->GetComponent<ChildKeyFrameAnimator>();
  handler->SetupChildKeyFrames(headKeys, 9);  // no such point: positions stay
  EXPECT_TRUE(headKeys->enabled);
  // The unknown point only leaves out the positions: the animator is still enabled and gets its
  // states and key frames.
  ASSERT_EQ(headKeys->states.size(), 2u);
  EXPECT_EQ(headKeys->states[0].keyFrames.size(), 4u);
  GameObject::DeleteTree(parent);
}

TEST_F(IKChain, PreviewAndCaptureOfAKeyFrame) {
  handler->EditorInit();
  handler->ResizeKeyFrameStates(1);
  ASSERT_EQ(handler->keyFrames[0].size(), 1u);
  // A key frame holds one point more than there are segments: the head, then the lower end of each
  // of the three links.
  ASSERT_EQ(handler->keyFrames[0][0].size(), 4u);
  handler->keyFrames[0][0] = {{30, 0}, {20, 0}, {10, 0}, {0, 0}};
  handler->PreviewKeyFrame(0, 0);
  EXPECT_FLOAT_EQ(head->transform.globalPosition.x, 30.0f);
  EXPECT_FLOAT_EQ(handler->links[0]->head.x, 30.0f);
  handler->CaptureKeyFrame(0, 0);
  // Point 1 is the joint between the first and second link, so reading 20 back shows that capture
  // returns what the preview laid out.
  EXPECT_FLOAT_EQ(handler->keyFrames[0][0][1].x, 20.0f);
  handler->PreviewKeyFrame(3, 9);  // outside the table: nothing happens
  handler->SetFrameCount(0, 3);
  // Frames added later get their four points at once, so they can be previewed or edited without
  // resizing.
  EXPECT_EQ(handler->keyFrames[0][2].size(), 4u);
}

// After the settings: per state its key frames, per key frame its points, then each state's
// start frame. A bad count or point stops the block; points the block's end cuts off are dropped.
TEST_F(IKChain, KeyFramesReadAfterTheSettings) {
  const std::string settings = "None\nNone\nNone\n1\n10.000000\nIKTestHead\nBody\n";
  struct Case {
    const char* keys;
    bool ok;
    size_t frames;  // of the first state
    size_t points;  // of its first frame
  };
  // In the first text one state has one frame with the two points (1, 2) and (3, 4); then come a 1
  // and the start frame 5.
  const Case cases[] = {
      {"1\n1\n2\n1 2\n3 4\n1\n5\n", true, 1, 2},
      {"1\n1\n2\n1 2\n", false, 1, 1},    // cut after the first point
      {"1\n-1\n", false, 0, 0},             // negative frame count
      {"1\n1\n2\n1 2\nfar\n", false, 1, 2},  // a point that is no pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The cases share one handler, so both tables are emptied to keep an earlier case's data from
    // meeting the counts.
    handler->keyFrames.clear();
    handler->frameOffsets.clear();
    std::istringstream in(settings + c.keys);
    EXPECT_EQ(handler->Deserialize(in), c.ok);
    EXPECT_EQ(handler->segmentLength, 10.0f);
    // What was read before a bad value stays: even the negative frame count leaves its state in
    // the table, with no frames.
    ASSERT_EQ(handler->keyFrames.size(), 1u);
    ASSERT_EQ(handler->keyFrames[0].size(), c.frames);
    if (c.frames > 0) EXPECT_EQ(handler->keyFrames[0][0].size(), c.points);
  }
  // The last case left a damaged table, so the complete text is read again before its contents and
  // the written form are compared.
  std::istringstream in(settings + cases[0].keys);
  ASSERT_TRUE(handler->Deserialize(in));
  EXPECT_EQ(handler->keyFrames[0][0][1], (vec2{3.0f, 4.0f}));
  EXPECT_EQ(handler->frameOffsets, std::vector<int>{5});
  EXPECT_EQ(handler->Serialize(), std::string(IKHandler::TypeName) + "\n" + settings +
                                      "1\n1\n2\n1.000000 2.000000\n3.000000 4.000000\n1\n5\n");
}

}  // namespace
