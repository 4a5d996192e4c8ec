/*
 * Exercises buttons, fading buttons and text through the same calls a loaded scene makes:
 * Serialize and Deserialize for the stored block, OnInit to resolve references, then one update
 * per step. UITestScene supplies the tree in which buttons look up their neighbours by name. The
 * fade tests share a fixture with one button and one hidden child, and read the result from the
 * child's renderer alpha.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <sstream>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "system/programstate.h"
#include "ui/fadingbutton.h"
#include "ui/image.h"
#include "ui/text.h"
#include "objects/inspectorwidgets.h"
#include "support/headlessimgui.h"
#include "uitestsupport.h"

namespace {

// The block text after its first class line, as the scene reader hands it to Deserialize.
std::istringstream BodyOf(const std::string& block) {
  // Without a line break, find gives npos and npos + 1 wraps to 0, so the whole text is handed on.
  return std::istringstream(block.substr(block.find('\n') + 1));
}

TEST(Button, BlockRoundTripsAndEmptyValueReadsBackAsNone) {
  UITestScene scene;
  Button* button = scene.AddElement<Button>("Play", 0, 0);
  button->callbackIndex_ = 15;
  button->isDefaultSelected_ = true;
  button->targetNames_[NavigateDown] = "Quit";
  const std::string block = button->Serialize();
  // The closing class line is 21 characters with its line break, so a last match at size - 21
  // means the block ends with exactly that line.
  EXPECT_EQ(block.rfind("class InteractableUI\n"), block.size() - 21);

  Button* copy = scene.AddElement<Button>("Copy", 0, 0);
  std::istringstream in = BodyOf(block);
  EXPECT_TRUE(copy->Deserialize(in));
  EXPECT_EQ(copy->callbackIndex_, 15);
  EXPECT_TRUE(static_cast<bool>(copy->callback_));
  EXPECT_EQ(copy->parameter_, "None");
  // The stored default selection becomes the live one on reading; the copy itself was never
  // selected.
  EXPECT_TRUE(copy->isSelected_);
  EXPECT_EQ(copy->targetNames_[NavigateDown], "Quit");
  EXPECT_EQ(copy->targetNames_[NavigateUp], "None");
  std::string rest;
  EXPECT_FALSE(std::getline(in, rest));  // the trailing class line was taken
}

// Drawing the inspector must not change what the designer stored (the value box once held 49 chars).
TEST(Button, DrawingTheInspectorKeepsALongValue) {
  UITestScene scene;
  Button* button = scene.AddElement<Button>("Play", 0, 0);
  button->callbackIndex_ = 15;
  const std::string longValue = "Resource Files\\Scenes\\AVeryLongSceneNameThatRunsPastFiftyCharacters.scn";
  button->parameter_ = longValue;
  CreateHeadlessImGuiContext();
  // The suffix is a global that the inspector widgets read for their ids, so it is set before
  // drawing and emptied afterwards.
  inspectorIdSuffix = "##button";
  for (int frame = 0; frame < 2; ++frame) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    button->DrawInspector();
    ImGui::End();
    ImGui::Render();
  }
  inspectorIdSuffix.clear();
  ImGui::DestroyContext();
  EXPECT_EQ(button->parameter_, longValue);
}

TEST(Button, IndexOutsideTheTableLeavesAnEmptyCallback) {
  UITestScene scene;
  Button* button = scene.AddElement<Button>("Play", 0, 0);
  // The last valid index is 18, so 19 is the first one past the table and -3 lies below it.
  for (int index : {19, -3}) {
    std::istringstream in(std::to_string(index) + "\nNone\nNone\nNone\n0\nNone\nNone\nNone\nNone\nNone\nclass InteractableUI\n");
    button->Deserialize(in);
    EXPECT_FALSE(static_cast<bool>(button->callback_)) << index;
    button->OnClick();  // does nothing
  }
}

TEST(Button, NavigationToAnObjectWithoutAButtonClearsTheSelection) {
  UITestScene scene;
  Button* button = scene.AddElement<Button>("Play", 0, 0);
  GameObject* label = new GameObject("Label");
  scene.root->transform.AddChild(label);
  button->isSelected_ = true;
  // A name that matches no object leaves the selection where it is. A name that matches an object
  // without a Button still deselects this one, although nothing else takes the selection over.
  button->targetNames_[NavigateLeft] = "Nowhere";
  button->Navigate(NavigateLeft);
  EXPECT_TRUE(button->isSelected_);
  button->targetNames_[NavigateLeft] = "Label";
  button->Navigate(NavigateLeft);
  EXPECT_FALSE(button->isSelected_);
}

TEST(FadingButton, SecondClassLineOtherThanButtonLoadsOnlySpeedAndChild) {
  FadingButton button;
  button.callbackIndex_ = 4;
  // The third line decides how reading goes on. As it names another class, the 7 after it is not
  // taken as a callback index and the 4 set above survives.
  std::istringstream in("2.5\n1\nclass Image\n7\n");
  button.Deserialize(in);
  EXPECT_FLOAT_EQ(button.speed, 2.5f);
  EXPECT_EQ(button.childId, 1);
  EXPECT_EQ(button.callbackIndex_, 4);

  FadingButton source;
  source.speed = 3.0f;
  source.childId = -1;
  source.callbackIndex_ = 9;
  FadingButton read;
  std::istringstream full = BodyOf(source.Serialize());
  EXPECT_TRUE(read.Deserialize(full));
  EXPECT_EQ(read.callbackIndex_, 9);
  EXPECT_EQ(read.childId, -1);
}

// A selected FadingButton fades another object's sprite, here its child. The button has a Renderer
// too, which is the one used when childId is negative.
class FadingButtonFade : public testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 0.25f;
    button = scene.AddElement<FadingButton>("Fading", 0, 0);
    button->owner->AddComponent<Renderer>();
    child = new GameObject("Glow");
    button->owner->transform.AddChild(child);
    childRenderer = child->AddComponent<Renderer>();
    // The child starts hidden, so finding it active later proves that the fade switched it on.
    child->SetActive(false, true);
  }
  UITestScene scene;
  FadingButton* button = nullptr;
  GameObject* child = nullptr;
  Renderer* childRenderer = nullptr;
};

TEST_F(FadingButtonFade, FadesTheChildInAndOutAndFinishesARunningFadeFirst) {
  button->speed = 2.0f;  // 0.5 a step
  button->OnInit();
  ASSERT_EQ(button->fadedObject_, child);
  button->isSelected_ = true;
  // The first step both activates the child and applies its share of the fade: 0 + 2.0 * 0.25 =
  // 0.5.
  button->OnUIUpdate();
  EXPECT_TRUE(child->isActive);
  EXPECT_FLOAT_EQ(childRenderer->colour_.w, 0.5f);
  // A change of selection is looked at between fades, not during one. Alpha therefore runs 0.5, 1,
  // 0.5, 0 rather than turning back at 0.5.
  button->isSelected_ = false;  // the fade-in still finishes
  button->OnUIUpdate();
  EXPECT_FLOAT_EQ(childRenderer->colour_.w, 1.0f);
  EXPECT_FALSE(button->isFading_);
  button->OnUIUpdate();  // now the fade-out starts from 1
  EXPECT_FLOAT_EQ(childRenderer->colour_.w, 0.5f);
  button->OnUIUpdate();
  EXPECT_FLOAT_EQ(childRenderer->colour_.w, 0.0f);
  EXPECT_TRUE(child->isActive);  // stays active at alpha 0
}

TEST_F(FadingButtonFade, SpeedZeroNeverFinishesAndANegativeChildFadesItsOwnSprite) {
  button->OnInit();
  button->isSelected_ = true;
  // A fade ends by reaching its target alpha. Without speed alpha stays at 0, so isFading_ remains
  // set however many steps follow.
  for (int i = 0; i < 5; ++i) button->OnUIUpdate();
  EXPECT_TRUE(child->isActive);
  EXPECT_TRUE(button->isFading_);
  EXPECT_FLOAT_EQ(childRenderer->colour_.w, 0.0f);

  button->childId = -1;
  // OnInspectorChanged resolves the target again after childId was edited; until then the button
  // would go on with the old child.
  button->OnInspectorChanged();
  EXPECT_EQ(button->fadedObject_, nullptr);
  EXPECT_EQ(button->fadedRenderer_, button->renderer_);
}

TEST(Text, FontSizeTwentyGivesScaleTwoAndTheTextGoesToTheRenderer) {
  GameObject* object = new GameObject("Caption");
  FontRenderer* font = object->AddComponent<FontRenderer>();
  Text* text = object->AddComponent<Text>();
  // The scale is the font size divided by 10 and is already set when the component is added,
  // before anything is read. Size 30 below gives 3.
  EXPECT_FLOAT_EQ(object->transform.globalScale.x, 2.0f);
  // Three lines in fixed order: the text, the colour as four numbers, the font size.
  std::istringstream in("Hello\n1 0 0 1\n30\n");
  EXPECT_TRUE(text->Deserialize(in));
  EXPECT_EQ(font->text, "Hello");
  EXPECT_FLOAT_EQ(font->textColor.y, 0.0f);
  EXPECT_FLOAT_EQ(object->transform.globalScale.y, 3.0f);
  GameObject::DeleteTree(object);
}

}  // namespace
