#include "components/childkeyframeanimator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"

namespace {

class ChildKeyFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    body = new GameObject("Body");
    body->AddComponent<Renderer>();
    animator = body->AddComponent<Animator>();
    animator->Reset();
    animator->SetUp(2, 4, 2, 0.02f);
    head = new GameObject("Head");
    body->transform.AddChild(head);
    head->transform.SetLocalScale(2.0f, 3.0f);
    head->AddComponent<Renderer>();
    ckfa = head->AddComponent<ChildKeyFrameAnimator>();
    ckfa->Reset();
  }
  void TearDown() override { GameObject::DeleteTree(body); }

  GameObject* body = nullptr;
  GameObject* head = nullptr;
  Animator* animator = nullptr;
  ChildKeyFrameAnimator* ckfa = nullptr;
};

TEST_F(ChildKeyFrames, ShowsTheKeyFrameOfTheBoundAnimatorsFrame) {
  EXPECT_FALSE(ckfa->enabled);
  ckfa->BindAnimator(body);
  EXPECT_TRUE(ckfa->enabled);
  ckfa->SetStateCount(2);
  ckfa->SetFrameCount(1, 8);
  // Freshly sized frames keep the object's own scale.
  EXPECT_FLOAT_EQ(ckfa->states[1].keyFrames[0].localScale.y, 3.0f);
  EXPECT_EQ(ckfa->states[1].name, "2");
  ChildKeyFrame& five = ckfa->states[1].keyFrames[5];
  five = ChildKeyFrame{{4, 5}, 30.0f, {1, 1}, {0.25f, 1.0f}};
  ckfa->states[1].keyFrames[6].localPosition = {-4, 0};
  ckfa->currentState = 1;
  animator->currentFrame = 5;
  ckfa->LateUpdate();
  EXPECT_FLOAT_EQ(head->transform.localPosition.x, 4.0f);
  EXPECT_FLOAT_EQ(head->transform.localRotation, 30.0f);
  EXPECT_FLOAT_EQ(head->GetComponent<Renderer>()->uvOffset_.x, 0.25f);
  animator->currentFrame = 6;
  ckfa->LateUpdate();
  EXPECT_FLOAT_EQ(head->transform.localPosition.x, -4.0f);  // no blending
  EXPECT_FLOAT_EQ(ckfa->GetKeyFramePosition(1, 5).y, 5.0f);
  EXPECT_FLOAT_EQ(ckfa->GetKeyFramePosition(1, 99).x, 0.0f);
  EXPECT_FLOAT_EQ(ckfa->GetKeyFramePosition(-1, 0).x, 0.0f);
}

TEST_F(ChildKeyFrames, FramesOutsideTheTableSkipThePoseAndSaySoOnce) {
  ckfa->BindAnimator(body);
  ckfa->SetFrameCount(0, 2);
  head->transform.SetLocalPosition(7.0f, 7.0f);
  animator->currentFrame = 5;
  const size_t logged = debugConsoleLog.size();
  ckfa->LateUpdate();
  ckfa->LateUpdate();
  EXPECT_FLOAT_EQ(head->transform.localPosition.x, 7.0f);
  EXPECT_EQ(debugConsoleLog.size(), logged + 1);
  ckfa->currentState = 4;  // no such state
  ckfa->LateUpdate();
  EXPECT_FLOAT_EQ(head->transform.localPosition.x, 7.0f);
}

TEST_F(ChildKeyFrames, TextBlockRoundTrip) {
  ckfa->SetStateCount(2);
  ckfa->SetFrameCount(0, 3);
  ckfa->states[0].keyFrames[2] = ChildKeyFrame{{1, 2}, 45.0f, {0.5f, 0.5f}, {0.5f, 1.0f}};
  ckfa->framesX = 4;
  const std::string text = ckfa->Serialize();
  ChildKeyFrameAnimator* copy = static_cast<ChildKeyFrameAnimator*>(ckfa->Clone());
  copy->states.clear();
  std::istringstream in(text.substr(text.find('\n') + 1));
  ASSERT_TRUE(copy->Deserialize(in));
  EXPECT_EQ(copy->Serialize(), text);
  EXPECT_FLOAT_EQ(copy->states[0].keyFrames[2].localRotation, 45.0f);

  // A grid no sheet can hold would make the frame picker loop over billions of cells.
  std::istringstream huge("100000\n100000\n0\n");
  copy->Deserialize(huge);
  EXPECT_EQ(copy->framesX, 1);
  EXPECT_EQ(copy->framesY, 1);
  delete copy;
}


// Counts of states and of key frames are checked alike: a negative one fails the block, one beyond
// the block is cut, and a record the block's end cuts off is dropped. Frames read keep the
// object's size only where the file gives none.
TEST_F(ChildKeyFrames, BadCountsOfStatesAndKeyFrames) {
  struct Case {
    const char* text;
    bool ok;
    size_t states;
    size_t framesOfFirst;
  };
  const Case cases[] = {
      {"1\n1\n-1\n", false, 1, 0},                           // negative state count
      {"1\n1\n1\nRun\n-2\n", false, 1, 0},                   // negative frame count
      {"1\n1\n9\nRun\n0\n", true, 1, 0},                     // more states than lines: cut
      {"1\n1\n2\nRun\n0\n", true, 1, 0},                     // second state cut off: dropped
      {"1\n1\n1\nRun\n3\n1 2\n45\n0.5 0.5\n0 1\n", true, 1, 1},  // frames cut off: dropped
      {"1\n1\n1\nRun\n1\n1 2\n45\n", false, 1, 1},         // a frame missing its scale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ckfa->Reset();
    std::istringstream in(c.text);
    EXPECT_EQ(ckfa->Deserialize(in), c.ok);
    ASSERT_EQ(ckfa->states.size(), c.states);
    EXPECT_EQ(ckfa->states[0].keyFrames.size(), c.framesOfFirst);
  }
  // The frame whose scale is missing keeps the object's.
  EXPECT_FLOAT_EQ(ckfa->states[0].keyFrames[0].localPosition.y, 2.0f);
  EXPECT_FLOAT_EQ(ckfa->states[0].keyFrames[0].localScale.y, 3.0f);
}

}  // namespace
