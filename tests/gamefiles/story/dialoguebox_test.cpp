#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "graphics/fontatlas.h"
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

// Sized to its text with a margin round it, centred on the view, its top just under the HUD row;
// the text keeps its own size at any zoom and starts inside the margin.
TEST_F(DialogueBoxTest, ScreenBoxFitsItsTextCentredUnderTheHud) {
  DialogueBox* box = AddBox("Screen", "A first line of many more words\x7f" "and a second\n1\n0\n0\nNone\n");
  FontRenderer* font = box->transform->FindByName("Text")->owner->AddComponent<FontRenderer>();
  FontAtlas atlas;  // every printable character 20 pixels wide, lines 56 apart
  atlas.lineHeight = 56;
  for (int code = ' '; code <= '~'; ++code) atlas.glyphs[static_cast<int8_t>(code)].advance = 20;
  font->fontAtlas = &atlas;
  box->transform->FindByName("Text")->SetScale(0.5f, 0.5f);
  root->Init();
  const float zoom = Camera::zoom;
  const PixelPosition pixel = Camera::pixelPosition;
  for (const float testZoom : {1.0f, 2.0f}) {
    Camera::zoom = testZoom;
    Camera::pixelPosition = {100, 50};
    box->Trigger();
    box->Update();
    ASSERT_EQ(font->lineWidths.size(), 2u);
    const Transform& panel = *box->transform;
    const Transform& text = box->textObject_->transform;
    EXPECT_FLOAT_EQ(font->lineWidths[0], 31 * 20.0f);  // the longer line
    const float textWidth = font->lineWidths[0] * 0.5f / testZoom;
    const float viewTop = -50.0f + 360.0f / testZoom;
    EXPECT_FLOAT_EQ(panel.globalPosition.x, -100.0f);
    EXPECT_NEAR(panel.globalPosition.y + 0.5f * panel.globalScale.y, viewTop - 132.0f / testZoom, 0.01f);
    EXPECT_NEAR(panel.globalScale.x, textWidth + 88.0f / testZoom, 0.01f);
    EXPECT_LT(panel.globalScale.x, 0.6f * 1280.0f / testZoom);  // not the width of the view
    EXPECT_NEAR(panel.globalScale.y, 2.0f * font->fontAtlas->lineHeight * 0.5f / testZoom + 60.0f / testZoom, 0.01f);
    EXPECT_FLOAT_EQ(text.globalScale.x, 0.5f / testZoom);
    EXPECT_NEAR(text.globalPosition.x, -100.0f - 0.5f * textWidth, 0.01f);
    EXPECT_LT(text.globalPosition.y, viewTop - 132.0f / testZoom);
    EXPECT_GT(text.globalPosition.y, panel.globalPosition.y);  // the first line in the upper half
    box->Trigger();  // closed for the next zoom
  }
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
