#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "components/renderer.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/story/npc.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "platform/keyboard.h"
#include "system/input.h"
#include "system/programstate.h"

namespace {

class DialogueBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    previousKeys = keys[0];
    currentKeys = keys[1];
    inputHasFocus = true;
    fixedDeltaTime = 0.5f;
    root = new GameObject("Level");
  }
  void TearDown() override {
    GameObject::DeleteTree(root);
  }
  DialogueBox* AddBox(const char* name, const char* values) {
    GameObject* object = new GameObject(name);
    root->transform.AddChild(object);
    object->AddComponent<Renderer>();
    GameObject* text = new GameObject("Text");
    object->transform.AddChild(text);
    DialogueBox* box = object->AddComponent<DialogueBox>();
    std::istringstream in(values);
    EXPECT_TRUE(box->Deserialize(in));
    return box;
  }
  void Keys(bool shift) {
    std::memcpy(previousKeys, currentKeys, 256);
    currentKeys[Platform::kVkShift] = shift ? 0x80 : 0;
  }

  uint8_t keys[2][256] = {};
  GameObject* root = nullptr;
};

// Message, screen space, display time, has next page, next page name.
TEST_F(DialogueBoxTest, ShiftThatOpensDoesNotCloseAndClosingOpensTheNextPage) {
  DialogueBox* first = AddBox("First", "Hello\n1\n0\n1\nSecond\n");
  DialogueBox* second = AddBox("Second", "Bye\n1\n0\n0\nNone\n");
  root->Init();
  EXPECT_FALSE(first->IsOpen());
  EXPECT_FALSE(first->textObject_->isActive);

  Keys(true);  // Shift pressed in the step in which something opens the box
  EXPECT_TRUE(first->Trigger());
  first->Update();
  EXPECT_TRUE(first->IsOpen());
  EXPECT_TRUE(first->textObject_->isActive);
  Keys(false);
  first->Update();
  Keys(true);
  first->Update();
  EXPECT_FALSE(first->IsOpen());
  EXPECT_TRUE(second->IsOpen());
  second->Update();  // the same Shift press does not close the page it opened
  EXPECT_TRUE(second->IsOpen());
  Keys(false);
  second->Update();
  Keys(true);
  second->Update();
  EXPECT_FALSE(second->IsOpen());
  EXPECT_FALSE(first->IsOpen());
}

TEST_F(DialogueBoxTest, WorldBoxWithoutColliderClosesAtItsDisplayTime) {
  DialogueBox* box = AddBox("Sign", "Read me\n0\n1.5\n0\nNone\n");
  root->Init();
  box->Trigger();
  box->Update();
  box->Update();
  EXPECT_TRUE(box->IsOpen());
  box->Update();  // 1.5 s
  EXPECT_FALSE(box->IsOpen());
}

// A third of the view high, an eighth below its top: the speakers stand in the lower part.
TEST_F(DialogueBoxTest, ScreenBoxCoversAThirdOfTheViewNearItsTop) {
  DialogueBox* box = AddBox("Screen", "Hi\n1\n0\n0\nNone\n");
  root->Init();
  const float zoom = Camera::zoom;
  const PixelPosition pixel = Camera::pixelPosition;
  Camera::zoom = 2.0f;
  Camera::pixelPosition = {100, 50};
  box->Trigger();
  box->Update();
  EXPECT_FLOAT_EQ(box->transform->globalPosition.x, -100.0f);
  EXPECT_FLOAT_EQ(box->transform->globalPosition.y, -50.0f + 75.0f);  // the view 360 high: 180 - 45 - 60
  EXPECT_FLOAT_EQ(box->transform->globalScale.x, 640.0f);
  EXPECT_FLOAT_EQ(box->transform->globalScale.y, 120.0f);
  Camera::zoom = zoom;
  Camera::pixelPosition = pixel;
}

TEST_F(DialogueBoxTest, NpcFindsItsDialogue) {
  DialogueBox* box = AddBox("Talk", "Hi\n1\n0\n0\nNone\n");
  GameObject* npcObject = new GameObject("Villager");
  root->transform.AddChild(npcObject);
  NPC* npc = npcObject->AddComponent<NPC>();
  std::istringstream in("Old Tom\nTalk\n");
  ASSERT_TRUE(npc->Deserialize(in));
  root->Init();
  EXPECT_EQ(npc->dialogue_, static_cast<TriggerableInterface*>(box));
  EXPECT_EQ(npc->name_, "Old Tom");
}

}  // namespace
