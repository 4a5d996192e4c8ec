/*
 * Checks how two picks set an animation state's frame range, and how the key framer sizes its
 * frame grid and finds its animator. The fixture points the editor's globals at state 1 of a new
 * animator, so PickAnimationFrame acts on that state and moves FramePickPhase from 0 (start
 * wanted) to 1 (end wanted) and back. The last test builds its own tree instead.
 */
#include "editor/animationeditorwindow.h"

#include <gtest/gtest.h>

#include "components/animator.h"
#include "components/ikhandler.h"
#include "editor/keyframerwindows.h"
#include "objects/gameobject.h"

namespace {

class AnimationPicking : public ::testing::Test {
 protected:
  void SetUp() override {
    animator = object->AddComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetUp(2, 4, 2, 0.0f);
    EditedAnimator = animator;
    EditedAnimatorState = 1;
    FramePickPhase = 0;
    FrameOrderError = false;
  }
  void TearDown() override {
    // Cleared first, since deleting the tree takes the animator with it.
    EditedAnimator = nullptr;
    GameObject::DeleteTree(object);
  }
  GameObject* object = new GameObject("Sheet");
  Animator* animator = nullptr;
};

TEST_F(AnimationPicking, StartThenEndSetsBothRangesAndAnEarlierEndIsRefused) {
  PickAnimationFrame(5);
  EXPECT_EQ(FramePickPhase, 1);
  PickAnimationFrame(3);  // before the start: refused, still waiting for the end
  EXPECT_TRUE(FrameOrderError);
  EXPECT_EQ(FramePickPhase, 1);
  PickAnimationFrame(5);  // a one-frame state
  EXPECT_EQ(FramePickPhase, 0);
  EXPECT_EQ(animator->states[1].startFrame, 5);
  EXPECT_EQ(animator->states[1].endFrame, 5);
  // The editor's copy of the range counts from one, so frame 5 is held as 6.
  EXPECT_EQ(animator->editorStates[1].startFrame, 6);
  EXPECT_EQ(animator->editorStates[1].endFrame, 6);
}

TEST_F(AnimationPicking, AReversedStateStartsAtItsNewEnd) {
  animator->states[1].reverse = true;
  PickAnimationFrame(2);
  PickAnimationFrame(6);
  EXPECT_EQ(animator->currentFrame, 6);
}

TEST(KeyFramerWindows, FrameGridAndTheFollowedAnimator) {
  EXPECT_EQ(FrameGridColumns(200.0f), 4);
  // Too narrow for a full column still gives one.
  EXPECT_EQ(FrameGridColumns(10.0f), 1);
  auto* grandparent = new GameObject("Body");
  auto* parent = new GameObject("Arm");
  auto* child = new GameObject("Hand");
  grandparent->AddComponent<Animator>();
  grandparent->transform.AddChild(parent);
  parent->transform.AddChild(child);
  EXPECT_EQ(FindKeyFramerAnimator(child), nullptr);  // the parent has no animator
  Animator* own = parent->AddComponent<Animator>();
  EXPECT_EQ(FindKeyFramerAnimator(child), own);
  // Its own animator does not count: the search looks at the direct parent, and the root has none.
  EXPECT_EQ(FindKeyFramerAnimator(grandparent), nullptr);
  GameObject::DeleteTree(grandparent);
}

}  // namespace
