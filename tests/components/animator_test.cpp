/*
 * Runs an Animator on a real GameObject with a Renderer, one fixed step per Update, and compares
 * the frames, states and renderer values that come out. The fixture builds a new object for each
 * test; DefineStyles gives it states for the play styles and Frames steps it while recording.
 * Several tests write the animator's public fields directly to reach a situation without playing
 * up to it. Expected values are counted in steps, so they hold only for the step length set in
 * SetUp.
 */
#include "components/animator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/programstate.h"

namespace {

// At this step 6 updates make 0.1 s and 12 make 0.2 s; the step counts and indices in the flash
// tests come from that.
constexpr float kStep = 1.0f / 60.0f;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = kStep;
    object = new GameObject("Player");
    renderer = object->AddComponent<Renderer>();
    animator = object->AddComponent<Animator>();
    // Tests that skip SetUp on the animator work with what this leaves: one state on a grid of one
    // cell, 0.1 s per frame, as the export test spells out.
    animator->Reset();
  }
  void TearDown() override { GameObject::DeleteTree(object); }

  // One state per style over cells 0..3, one cell per step.
  void DefineStyles() {
    animator->SetUp(6, 4, 2, 0.02f);
    // DefineState takes first and last cell counted from 1, while currentFrame and startFrame
    // count from 0: 1 to 4 means cells 0..3, and 6 to 8 in the last state means cells 5..7.
    animator->DefineState(0, 1, 4, kStep, AnimationStyleDefault);
    animator->DefineState(1, 1, 4, kStep, AnimationStyleNoLoop);
    animator->DefineState(2, 1, 4, kStep, AnimationStyleDelayedLoop);
    animator->DefineState(3, 1, 4, kStep, AnimationStyleBackAndForth);
    animator->DefineState(4, 3, 3, kStep, AnimationStyleBackAndForth);
    animator->DefineState(5, 6, 8, kStep, AnimationStyleDefault);
  }
  // Records the frame after each update, so the cell a state starts on is not in the result: a
  // loop over 0..3 yields 1, 2, 3, 0.
  std::vector<int> Frames(int steps) {
    std::vector<int> frames;
    for (int i = 0; i < steps; ++i) {
      animator->Update();
      frames.push_back(animator->currentFrame);
    }
    return frames;
  }

  GameObject* object = nullptr;
  Renderer* renderer = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CellOffsetsOfTheGrid) {
  animator->SetUp(1, 4, 2, 0.02f);
  // Cell 5 in 4 columns is column 1, row 1: x is 1/4 and y is (1 + 1)/2, since y names the far
  // edge of the row. Cell 2 is in row 0 and so gets y 1/2, not 0.
  EXPECT_FLOAT_EQ(animator->CellOffset(5).x, 0.25f);
  EXPECT_FLOAT_EQ(animator->CellOffset(5).y, 1.0f);
  EXPECT_FLOAT_EQ(animator->CellOffset(2).y, 0.5f);
  animator->currentFrame = 5;
  animator->UpdateUV();
  EXPECT_FLOAT_EQ(renderer->uvOffset_.x, 0.25f);
}

TEST_F(AnimatorTest, FrameSequencesPerPlayStyle) {
  DefineStyles();
  struct Case {
    int state;
    bool reverse;
    std::vector<int> frames;
    bool playingAfter;
  };
  // The styles differ at the end of the range: no-loop stays on the last cell and stops, the
  // delayed loop moves on to the starting cell and stops there, and back and forth turns without
  // showing the end cell twice. Reversed, the same rules run from cell 3 down.
  const Case cases[] = {
      {0, false, {1, 2, 3, 0, 1}, true},
      {1, false, {1, 2, 3, 3, 3}, false},
      {2, false, {1, 2, 3, 0, 0}, false},
      {3, false, {1, 2, 3, 2, 1, 0, 1, 2}, true},
      {4, false, {2, 2, 2, 2}, true},  // one frame back and forth stays on it
      {0, true, {2, 1, 0, 3, 2}, true},
      {1, true, {2, 1, 0, 0}, false},
      {2, true, {2, 1, 0, 3, 3}, false},
  };
  for (const Case& c : cases) {
    // The direction must be set before the state is applied, because it decides the starting cell:
    // 3, the last one, when reversed.
    animator->states[c.state].reverse = c.reverse;
    animator->pendingState = c.state;  // applied at once, as SwitchState does
    animator->ApplyPendingState();
    animator->delayTimer = 1.0f;
    animator->playing = true;
    EXPECT_EQ(animator->currentFrame, c.reverse ? 3 : animator->states[c.state].startFrame);
    EXPECT_EQ(Frames(static_cast<int>(c.frames.size())), c.frames) << "state " << c.state;
    EXPECT_EQ(animator->playing, c.playingAfter) << "state " << c.state;
    // States are shared between the cases and back and forth flips this flag itself, so it is
    // cleared before the next case runs.
    animator->states[c.state].reverse = false;
  }
}

TEST_F(AnimatorTest, NoLoopRestartsWithPlay) {
  DefineStyles();
  animator->SwitchState(1);
  // Three steps reach cell 3 and the rest find the animation stopped, the condition Play has to
  // restart from.
  Frames(6);
  ASSERT_FALSE(animator->playing);
  animator->Play();
  EXPECT_EQ(animator->currentFrame, 0);
  EXPECT_EQ(Frames(2), (std::vector<int>{1, 2}));
}

TEST_F(AnimatorTest, QueuedStateChangesAfterTheDelay) {
  DefineStyles();
  animator->SwitchState(0);
  Frames(2);
  animator->QueueState(5);
  animator->Update();  // 1/60 s: still below the 0.02 s delay
  EXPECT_EQ(animator->currentState, 0);
  // Two steps add up to 0.033 s and pass the 0.02 s delay; had this call restarted it, only 0.017
  // s would have run and state 0 would remain.
  animator->QueueState(5);  // the same request again keeps the running delay
  animator->Update();
  EXPECT_EQ(animator->currentState, 5);
  // Started on its first cell (5) and, one cell per step, already on the next.
  EXPECT_EQ(animator->currentFrame, 6);
  EXPECT_EQ(Frames(3), (std::vector<int>{7, 5, 6}));

  animator->QueueState(6);  // beyond the state count
  animator->SwitchState(-1);
  // Three steps are 0.05 s, longer than the delay, so a queued request that had been accepted
  // would show by now. Valid indices are 0..5.
  Frames(3);
  EXPECT_EQ(animator->currentState, 5);
}

TEST_F(AnimatorTest, SwitchingAwayFromBackAndForthClearsItsDirection) {
  DefineStyles();
  animator->SwitchState(3);
  // The five steps show 1, 2, 3, 2, 1, so the state is on its way back. Its direction lives in the
  // state's own reverse flag, and a flag left set would make the next entry start at the last
  // cell.
  Frames(5);
  ASSERT_TRUE(animator->states[3].reverse);
  animator->SwitchState(0);
  EXPECT_FALSE(animator->states[3].reverse);
  EXPECT_FALSE(animator->editorStates[3].reverse);
}

TEST_F(AnimatorTest, FrameTimeKeepsItsRemainder) {
  animator->SetUp(1, 4, 1, 0.02f);
  animator->DefineState(0, 1, 4, 0.1f, AnimationStyleDefault);
  animator->SwitchState(0);
  animator->playing = true;
  std::vector<int> lengths;
  int run = 0;
  int frame = animator->currentFrame;
  for (int i = 0; i < 60; ++i) {
    animator->Update();
    ++run;
    if (animator->currentFrame != frame) {
      lengths.push_back(run);
      run = 0;
      frame = animator->currentFrame;
    }
  }
  // A frame of 0.1 s is six steps, but float rounding can push a change to the seventh. Even at
  // seven steps each, 60 steps hold eight changes.
  ASSERT_GE(lengths.size(), 8u);
  for (int length : lengths) EXPECT_TRUE(length == 6 || length == 7) << length;
}

TEST_F(AnimatorTest, TextBlockRoundTripAndZeroCountsFromAFile) {
  DefineStyles();
  animator->editorStates[2].name = "Idle";
  animator->DefineState(2, 1, 4, 0.25f, AnimationStyleDelayedLoop);
  std::string text = animator->Serialize();
  Animator* copy = object->AddComponent<Animator>();  // refused: one per object
  EXPECT_EQ(copy, nullptr);
  // The clone is not attached to the object, so TearDown does not free it and the test has to own
  // it.
  std::unique_ptr<Animator> read(static_cast<Animator*>(animator->Clone()));
  // Serialize begins with a line naming the type, which Deserialize does not expect, so reading
  // starts after the first line break.
  std::istringstream in(text.substr(text.find('\n') + 1));
  ASSERT_TRUE(read->Deserialize(in));
  EXPECT_EQ(read->Serialize(), text);

  // The fields are state count, delay, columns and rows; each zero count has to come out as 1.
  std::istringstream zeros("0\n0.020000\n0\n0\nNone\n");
  Animator* broken = animator;
  broken->Deserialize(zeros);
  EXPECT_EQ(broken->stateCount, 1);
  EXPECT_EQ(broken->framesX, 1);
  EXPECT_EQ(broken->framesY, 1);
  broken->playing = true;
  broken->Update();  // no division by zero, the one cell stays
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 1.0f);

  // A grid no sheet can hold (its cell count overflows an int) is read as one cell too.
  std::istringstream huge("1\n0.020000\n100000\n100000\nNone\n1\nNone\n1\n1\n0.1\n0\n0\n");
  broken->Deserialize(huge);
  EXPECT_EQ(broken->framesX, 1);
  EXPECT_EQ(broken->framesY, 1);
  EXPECT_EQ(broken->ShowChildKeyFramerFrame(5), 0);
}

TEST_F(AnimatorTest, InspectorKeepsTheDelayUnlessTheGridChanges) {
  std::istringstream text("2\n0.500000\n2\n2\nNone\na\nNone\n1\n2\n0.1\n0\n0\nb\nNone\n3\n4\n0.1\n0\n0\n");
  ASSERT_TRUE(animator->Deserialize(text));
  animator->DrawInspector();
  EXPECT_FLOAT_EQ(animator->stateChangeDelay, 0.5f);
  EXPECT_EQ(animator->states[1].name, "b");
  // Stands for a new count typed in the inspector; the next draw applies it, adds a state named by
  // its number and keeps the existing ones.
  animator->inspectorStateCount = 3;
  animator->DrawInspector();
  EXPECT_EQ(animator->stateCount, 3);
  EXPECT_EQ(animator->states[2].name, "3");
  EXPECT_EQ(animator->states[1].startFrame, 2);
}

// The blink tints the sprite (its texture and so its alpha stay): an opaque white texture swapped
// in would draw a solid box over the body.
TEST_F(AnimatorTest, FlashShowsItsMaterialThenBlinksAndRestores) {
  // These addresses are invented and only compared; dereferencing one would crash the test.
  Texture* stateTexture = reinterpret_cast<Texture*>(0x100);
  Material* own = reinterpret_cast<Material*>(0x300);
  Material* flashMaterial = reinterpret_cast<Material*>(0x400);
  renderer->material_ = own;
  renderer->colour_ = vec4{0.5f, 0.5f, 0.5f, 0.8f};
  animator->OnInit();
  animator->states[0].texture = stateTexture;
  animator->flashMaterial = flashMaterial;
  animator->Flash(0.5f);
  EXPECT_EQ(renderer->material_, flashMaterial);
  EXPECT_FLOAT_EQ(renderer->colour_.x, 1.0f);

  std::vector<Material*> materials;
  std::vector<Texture*> textures;
  std::vector<vec4> colours;
  // Entry i holds the look after i + 1 steps, so 5, 11 and 17 are 0.1, 0.2 and 0.3 s. The 36 steps
  // make 0.6 s and outlast the flash of 0.5 s.
  for (int i = 0; i < 36; ++i) {
    animator->Update();
    materials.push_back(renderer->material_);
    textures.push_back(renderer->texture_);
    colours.push_back(renderer->colour_);
  }
  EXPECT_EQ(materials[5], flashMaterial);   // 0.1 s: first toggle keeps it
  EXPECT_EQ(materials[11], own);            // 0.2 s: second toggle restores
  for (int i : {5, 11, 17}) EXPECT_EQ(textures[i], stateTexture) << i;
  EXPECT_FLOAT_EQ(colours[11].x, 1.0f);     // the blink: tinted red, the sprite's alpha kept
  EXPECT_LT(colours[11].y, 0.5f);
  EXPECT_FLOAT_EQ(colours[11].w, 0.8f);
  // At 0.3 s the third toggle takes the tint off again and the sprite's own colour is back.
  EXPECT_FLOAT_EQ(colours[17].x, 0.5f);
  EXPECT_FALSE(animator->flashing);
  EXPECT_EQ(textures.back(), stateTexture);
  EXPECT_EQ(materials.back(), own);
  EXPECT_FLOAT_EQ(renderer->colour_.x, 0.5f);
  EXPECT_FLOAT_EQ(renderer->colour_.w, 0.8f);
}

// Without a flash material the blink starts at once, tinted.
TEST_F(AnimatorTest, FlashWithoutMaterialTintsFromTheStart) {
  renderer->colour_ = vec4{1.0f, 1.0f, 1.0f, 1.0f};
  animator->OnInit();
  animator->Flash(0.3f);
  EXPECT_LT(renderer->colour_.y, 0.5f);
  for (int i = 0; i < 30; ++i) animator->Update();
  EXPECT_FALSE(animator->flashing);
  EXPECT_FLOAT_EQ(renderer->colour_.y, 1.0f);
}

TEST_F(AnimatorTest, ExportWritesTheStateFileAndRefusesPathNames) {
  ASSERT_TRUE(EnterTestFolder());  // the export path is fixed and relative
  ASSERT_TRUE(Platform::CreateDirectories("Resource Files\\AnimationStateText"));
  animator->editorStates[0].name = "Idle";
  ASSERT_TRUE(animator->ExportState());
  const std::string path = "Resource Files\\AnimationStateText\\Player_AnimatorState_Idle.txt";
  EXPECT_EQ(animator->ExportFilePath(), path);
  std::string text;
  ASSERT_TRUE(Platform::ReadFile(path, text));
  // An exported state has no state count or delay: the grid comes first, then the state's record
  // with its cells counted from 1. Lines end in CR LF.
  EXPECT_EQ(text, "1\r\n1\r\nIdle\r\nNone\r\n1\r\n1\r\n0.100000\r\n0\r\n0\r\n");
  std::remove(Platform::NativePath(path).c_str());

  // The state name becomes part of the file name, so one with path separators would lead out of
  // the export folder.
  animator->editorStates[0].name = "..\\..\\evil";
  EXPECT_FALSE(animator->ExportState());
}

}  // namespace

// Reading leaves the renderer as its own block stored it; the level shows the first state at
// OnInit, and a state without texture (a required animator's default) keeps the renderer's, also
// after a flash.
TEST_F(AnimatorTest, ReadingLeavesTheRendererAndOnInitShowsTheState) {
  Texture* own = reinterpret_cast<Texture*>(0x100);
  renderer->texture_ = own;
  renderer->uvOffset_ = vec2{0.0f, 0.0f};
  std::istringstream walk("1\n0.020000\n4\n2\nNone\nWalk\nNone\n3\n4\n0.100000\n0\n0\n");
  ASSERT_TRUE(animator->Deserialize(walk));
  // Cells 3 to 4 in the text start at cell 2. The animator already stands there, though the
  // renderer still has its old offset.
  EXPECT_EQ(animator->currentFrame, 2);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.x, 0.0f);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.0f);
  EXPECT_EQ(renderer->texture_, own);

  animator->OnInit();
  // Cell 2 of the 4 x 2 grid: x is 2/4 and y is (0 + 1)/2.
  EXPECT_FLOAT_EQ(renderer->uvOffset_.x, 0.5f);
  EXPECT_FLOAT_EQ(renderer->uvOffset_.y, 0.5f);
  EXPECT_EQ(renderer->texture_, own);

  animator->Flash(0.5f);
  for (int i = 0; i < 40; ++i) animator->Update();
  EXPECT_FALSE(animator->flashing);
  EXPECT_EQ(renderer->texture_, own);
}
