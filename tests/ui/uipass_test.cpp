/*
 * Drives the UI pass one step at a time and checks pointer clicks, pad navigation, the order of
 * the element list and the fit of the root to the view. A test adds its elements, calls Collect to
 * fill the shared InteractableUIList, then runs steps through MouseStep or PadStep and reads the
 * states left on the elements. The scene's destructor clears that list and the root, fitter and
 * cursor pointers, so the tests stay independent of each other.
 */
#include <gtest/gtest.h>

#include "graphics/camera.h"
#include "platform/gamepad.h"
#include "ui/contentfitter.h"
#include "ui/image.h"
#include "uitestsupport.h"

namespace {

struct Calls {
  int count = 0;
  std::string parameter;
};

// The callback holds a reference to calls, so calls must outlive every step that can click the
// button.
void CountClicks(Button* button, Calls& calls) {
  button->callbackIndex_ = 1;
  button->callback_ = [&calls](const std::string& parameter) {
    ++calls.count;
    calls.parameter = parameter;
  };
}

TEST(UIPass, PointerEntersHoversAndClicksOnTheRelease) {
  UITestScene scene;
  Button* button = scene.AddElement<Button>("Play", 0.0f, 0.0f);
  Calls calls;
  CountClicks(button, calls);
  button->parameter_ = "2";
  scene.Collect();

  // The button covers -50 to 50 on both axes, so this point misses it and (10, 10) hits it.
  scene.MouseStep(500.0f, 500.0f);
  EXPECT_EQ(button->interactionState_, InteractionNone);
  scene.MouseStep(10.0f, 10.0f);
  EXPECT_EQ(button->interactionState_, InteractionEntered);
  EXPECT_TRUE(button->isSelected_);
  scene.MouseStep(10.0f, 10.0f, true);  // pressed: not yet a click
  EXPECT_EQ(button->interactionState_, InteractionHovered);
  EXPECT_EQ(calls.count, 0);
  scene.MouseStep(10.0f, 10.0f, false);  // released over it
  EXPECT_EQ(button->interactionState_, InteractionClicked);
  EXPECT_EQ(calls.count, 1);
  EXPECT_EQ(calls.parameter, "2");
  // The button was already up in the step before, so there is no release here and no second click.
  scene.MouseStep(10.0f, 10.0f);
  EXPECT_EQ(calls.count, 1);
  scene.MouseStep(300.0f, 0.0f);  // leaving after hovering
  EXPECT_EQ(button->interactionState_, InteractionNone);
  EXPECT_FALSE(button->isSelected_);

  // A release over the button counts wherever the press happened.
  scene.MouseStep(300.0f, 0.0f, true);
  scene.MouseStep(0.0f, 0.0f, false);
  EXPECT_EQ(calls.count, 2);
}

TEST(UIPass, LaterElementsCoverEarlierOnesAndInactiveOnesAreSkipped) {
  UITestScene scene;
  Button* below = scene.AddElement<Button>("Below", 0.0f, 0.0f);
  // The cover spans -30 to 70 in x and the button -50 to 50, so the origin lies in both. The cover
  // has no callback, yet it still takes the click from the button below.
  Image* cover = scene.AddElement<Image>("Cover", 20.0f, 0.0f);
  Calls calls;
  CountClicks(below, calls);
  scene.Collect();
  ASSERT_EQ(InteractableUIList.size(), 2u);

  scene.MouseStep(0.0f, 0.0f, true);
  scene.MouseStep(0.0f, 0.0f, false);
  EXPECT_EQ(calls.count, 0);
  EXPECT_EQ(cover->interactionState_, InteractionClicked);
  EXPECT_EQ(below->interactionState_, InteractionNone);

  // The list is not collected again: the inactive cover stays in it, and the pass itself has to
  // step over it.
  cover->owner->SetActive(false, true);
  scene.MouseStep(0.0f, 0.0f, true);
  scene.MouseStep(0.0f, 0.0f, false);
  EXPECT_EQ(calls.count, 1);
}

TEST(UIPass, MirroredElementIsNeverHit) {
  UITestScene scene;
  // A negative x scale reverses the order of the corners to clockwise, so the counter-clockwise
  // test rejects even the centre.
  Button* mirrored = scene.AddElement<Button>("Mirrored", 0.0f, 0.0f, nullptr, -100.0f);
  scene.Collect();
  scene.MouseStep(0.0f, 0.0f);
  scene.MouseStep(0.0f, 0.0f);
  EXPECT_EQ(mirrored->interactionState_, InteractionNone);
}

TEST(UIPass, CollectsDepthFirstPreOrderWithoutTheRoot) {
  UITestScene scene;
  scene.root->AddComponent<Image>();
  Button* page = scene.AddElement<Button>("Page", 0.0f, 0.0f);
  // Inner is a child of Page and Next a sibling of Page; a breadth-first walk would put Next
  // before Inner.
  Button* inner = scene.AddElement<Button>("Inner", 0.0f, 0.0f, page->owner);
  Button* next = scene.AddElement<Button>("Next", 0.0f, 0.0f);
  scene.Collect();
  ASSERT_EQ(InteractableUIList.size(), 3u);
  EXPECT_EQ(InteractableUIList[0], page);
  EXPECT_EQ(InteractableUIList[1], inner);
  EXPECT_EQ(InteractableUIList[2], next);
}

class PadNavigation : public testing::Test {
 protected:
  void SetUp() override {
    pad.connected = true;
    Platform::UseFakePad(&pad);
  }
  void TearDown() override { Platform::UseFakePad(nullptr); }
  // Clears all flags first, so an input lasts for one step; -1 runs a step with no input.
  // controllers[0] exists because the scene's constructor makes one controller.
  void PadStep(int input = -1) {
    Controller& controller = controllers[0];
    std::fill(std::begin(controller.pressed), std::end(controller.pressed), 0);
    if (input >= 0) controller.pressed[input] = 1;
    UpdateInteractableUI();
  }
  Platform::FakePad pad;
  UITestScene scene;
};

TEST_F(PadNavigation, DefaultSelectionThenStickAndAMoveAndActivate) {
  Button* top = scene.AddElement<Button>("Top", 0.0f, 100.0f);
  Button* bottom = scene.AddElement<Button>("Bottom", 0.0f, -100.0f);
  top->isDefaultSelected_ = true;
  top->targetNames_[NavigateDown] = "Bottom";
  bottom->targetNames_[NavigateUp] = "Top";
  bottom->targetNames_[NavigateA] = "Top";
  Calls calls;
  CountClicks(bottom, calls);
  scene.Collect();

  PadStep();
  EXPECT_TRUE(top->isSelected_);
  PadStep(ControllerInput::LeftStickDown);
  EXPECT_FALSE(top->isSelected_);
  EXPECT_TRUE(bottom->isSelected_);
  PadStep(ControllerInput::LeftStickRight);  // no Right target: nothing moves
  EXPECT_TRUE(bottom->isSelected_);
  // One press does two things: it fires Bottom's callback and then follows its A target, which
  // moves the selection to Top.
  PadStep(ControllerInput::A);
  EXPECT_EQ(calls.count, 1);
  EXPECT_TRUE(top->isSelected_);
  EXPECT_FALSE(bottom->isSelected_);
  EXPECT_EQ(bottom->interactionState_, InteractionNone);  // the pad leaves the pointer state alone
}

TEST_F(PadNavigation, HiddenDefaultLaterInTheListWinsAndThenNothingMoves) {
  Button* visible = scene.AddElement<Button>("Visible", 0.0f, 0.0f);
  Button* hidden = scene.AddElement<Button>("Hidden", 0.0f, 0.0f);
  visible->isDefaultSelected_ = true;
  hidden->isDefaultSelected_ = true;
  hidden->owner->SetActive(false, true);
  scene.Collect();
  PadStep();
  EXPECT_TRUE(hidden->isSelected_);
  EXPECT_FALSE(visible->isSelected_);
  // The hidden element keeps the selection, so a further step does not fall back to the visible
  // default.
  PadStep();
  EXPECT_FALSE(visible->isSelected_);
}

TEST(UIPass, FitterScalesTheRootToTheViewAndTheRootFollowsTheCamera) {
  UITestScene scene;
  scene.root->transform.SetScale(1280.0f, 720.0f);
  ContentFitter* fitter = scene.root->AddComponent<ContentFitter>();
  fitter->OnInit();
  fitter->fitType_ = FitWidth;
  uiContentFitter_ = fitter;
  uiRootScale_ = {1280.0f, 720.0f};
  // The camera values are shared statics, so they are saved here and put back at the end for the
  // tests that follow.
  const float zoom = Camera::zoom;
  const PixelPosition pixel = Camera::pixelPosition;
  Camera::zoom = 2.0f;
  Camera::pixelPosition = {30, -40};
  UpdateInteractableUI();
  // At zoom 2 the 1280 x 720 root shrinks to 640 x 360, keeping its proportions. The position is
  // the camera's pixel position with both signs turned, not divided by the zoom.
  EXPECT_FLOAT_EQ(scene.root->transform.globalScale.x, 640.0f);
  EXPECT_FLOAT_EQ(scene.root->transform.globalScale.y, 360.0f);
  EXPECT_FLOAT_EQ(scene.root->transform.globalPosition.x, -30.0f);
  EXPECT_FLOAT_EQ(scene.root->transform.globalPosition.y, 40.0f);
  // Fitting by height gives the same width, because the design and the view have the same 16:9
  // shape.
  fitter->fitType_ = FitHeight;
  FitUIToView();
  EXPECT_FLOAT_EQ(scene.root->transform.globalScale.x, 640.0f);
  fitter->fitType_ = FitNone;
  UpdateInteractableUI();  // without a fit the root keeps its design scale over the zoom
  EXPECT_FLOAT_EQ(scene.root->transform.globalScale.x, 640.0f);
  EXPECT_FLOAT_EQ(scene.root->transform.globalScale.y, 360.0f);
  Camera::zoom = zoom;
  Camera::pixelPosition = pixel;
}

TEST(UIPass, PointInPolygonAcceptsEdgesAndEmptyShapes) {
  const std::vector<vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  EXPECT_TRUE(PointInCounterClockwisePolygon({0, 0}, square));
  // For the right edge from (1, -1) to (1, 1), the cross product with the point is 0 at x = 1,
  // which counts as inside, and -0.02 at x = 1.01, which does not. An empty shape has no edge that
  // could reject a point.
  EXPECT_TRUE(PointInCounterClockwisePolygon({1, 0}, square));
  EXPECT_FALSE(PointInCounterClockwisePolygon({1.01f, 0}, square));
  EXPECT_TRUE(PointInCounterClockwisePolygon({50, 50}, {}));
}

}  // namespace
