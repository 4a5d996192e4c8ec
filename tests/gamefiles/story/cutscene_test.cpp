#include <gtest/gtest.h>

#include <cstring>

#include "components/fontrenderer.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/story/cutscenepage.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "platform/keyboard.h"
#include "system/input.h"
#include "system/programstate.h"
#include "ui/text.h"

namespace {

// A cutscene of two pages with the scene list, the step and the Shift key under the test's control.
class CutsceneTest : public testing::Test {
 protected:
  void SetUp() override {
    previousKeys = keys[0];
    currentKeys = keys[1];
    inputHasFocus = true;
    fixedDeltaTime = 0.1f;
    sceneList = {"a", "b", "c"};
    currentSceneIndex = 0;
    pendingSceneIndex = -1;
    requestProgramState = [](int) {};

    root = new GameObject("Cutscene");
    manager = root->AddComponent<CutsceneManager>();
    manager->skipTime_ = 1.0f;
    GameObject* skipUI = new GameObject("SkipUI");
    root->transform.AddChild(skipUI);
    skipFill = skipUI->AddComponent<PartialCircleRenderer>();
    GameObject* pages = new GameObject("Pages");
    root->transform.AddChild(pages);
    for (int i = 0; i < 2; ++i) page[i] = AddPage(pages, i == 0 ? "Hello" : "Bye");
  }
  void TearDown() override {
    GameObject::DeleteTree(root);
  }
  CutscenePage* AddPage(GameObject* pages, const char* text) {
    GameObject* object = new GameObject("Page");
    pages->transform.AddChild(object);
    CutscenePage* added = object->AddComponent<CutscenePage>();
    added->textSpeed_ = 0.1f;  // a character a step
    added->fadeInSpeed_ = 0.5f;
    added->fadeOutSpeed_ = 0.5f;
    GameObject* textObject = new GameObject("Text");
    object->transform.AddChild(textObject);
    textObject->AddComponent<FontRenderer>();
    textObject->AddComponent<Text>()->value_ = text;
    GameObject* image = new GameObject("Image");
    object->transform.AddChild(image);
    image->AddComponent<Renderer>();
    return added;
  }
  void Init() { root->Init(); }
  void Step(bool shift) {
    std::memcpy(previousKeys, currentKeys, 256);
    currentKeys[Platform::kVkShift] = shift ? 0x80 : 0;
    root->Update();
  }

  uint8_t keys[2][256] = {};
  GameObject* root = nullptr;
  CutsceneManager* manager = nullptr;
  PartialCircleRenderer* skipFill = nullptr;
  CutscenePage* page[2] = {};
};

TEST_F(CutsceneTest, ReleaseCompletesTheTextThenEndsThePageAndTheLastPageMovesOn) {
  Init();
  ASSERT_EQ(manager->pageCount_, 2u);
  EXPECT_EQ(page[0]->totalChars_, 5);
  Step(false);  // the first page starts
  EXPECT_TRUE(page[0]->running_);
  Step(false);
  Step(false);
  EXPECT_EQ(page[0]->shownChars_, 3);  // the page also typed in the step that started it
  Step(true);
  Step(false);  // released before the text is complete: all of it at once
  EXPECT_EQ(page[0]->shownChars_, 5);
  EXPECT_FLOAT_EQ(page[0]->imageObject_->renderer->GetColour().w, 1.0f);
  EXPECT_TRUE(page[0]->running_);
  Step(true);
  Step(false);  // released again at once: the whole text has not been read yet
  EXPECT_FALSE(page[0]->finishing_);
  for (int i = 0; i < 1000 && !page[0]->CanTurn(); ++i) Step(false);
  Step(true);
  Step(false);  // a release once it has been read ends the page: the image fades out
  EXPECT_TRUE(page[0]->finishing_);
  for (int i = 0; i < 3; ++i) Step(false);
  EXPECT_FALSE(page[0]->running_);
  EXPECT_FALSE(page[0]->imageObject_->isActive);
  Step(false);
  EXPECT_TRUE(page[1]->running_);

  page[1]->autoChangePage_ = true;
  page[1]->waitTime_ = 0.2f;
  for (int i = 0; i < 12 && pendingSceneIndex < 0; ++i) Step(false);
  EXPECT_EQ(pendingSceneIndex, 1);
}

TEST_F(CutsceneTest, HoldingShiftFillsAfterAFifthOfASecondAndSkipsAtSkipTime) {
  Init();
  Step(false);
  Step(true);  // pressed, not yet held
  Step(true);
  Step(true);
  EXPECT_FLOAT_EQ(skipFill->amountFilled_, 0.0f);  // 0.2 s held: no fill yet
  Step(true);
  EXPECT_NEAR(skipFill->amountFilled_, 0.3f, 1e-5f);
  EXPECT_EQ(pendingSceneIndex, -1);
  int steps = 0;
  while (pendingSceneIndex < 0 && steps < 20) {
    Step(true);
    ++steps;
  }
  EXPECT_EQ(pendingSceneIndex, 1);
  EXPECT_GE(steps, 7);
  EXPECT_LE(steps, 8);
  Step(false);
  EXPECT_FLOAT_EQ(skipFill->amountFilled_, 0.0f);
}

TEST_F(CutsceneTest, PageThatKeepsItsImageHandsItToAPageUsingThePreviousTexture) {
  page[0]->dontFadeOut_ = true;
  page[0]->textSpeed_ = 0.0f;  // the whole text in the first step
  page[1]->usePrevTexture_ = true;
  Init();
  Step(false);
  Step(false);
  EXPECT_EQ(page[0]->shownChars_, 5);
  for (int i = 0; i < 1000 && !page[0]->CanTurn(); ++i) Step(false);
  Step(true);
  Step(false);
  Step(false);  // finishing without a fade: the page ends, its image stays
  EXPECT_FALSE(page[0]->running_);
  GameObject* image = page[0]->imageObject_;
  EXPECT_TRUE(image->isActive);
  Step(false);
  EXPECT_TRUE(page[1]->running_);
  EXPECT_EQ(page[1]->imageObject_, image);
}

}  // namespace
