/*
 * Exercises the debug text shown beside game objects: values given to AddDebugInfo become lines in
 * a chunk that the object claims from a fixed pool. The tests read the chunks and their line
 * objects directly instead of looking at drawn output. The display switch, the pool and the
 * object-to-chunk map are shared by all tests, so the fixture builds the pool before each one and
 * unloads it afterwards.
 */
#include "editor/debugdraw/gameobjectinfovisualizer.h"

#include <gtest/gtest.h>

#include "components/fontrenderer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"

namespace {

class ObjectInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowObjectInfo = false;
    ASSERT_TRUE(GOInfoVisualizer::Load());
    ASSERT_TRUE(GOInfoVisualizer::Initialize());
    ShowObjectInfo = true;  // the line objects stay inactive, so nothing draws through GL
  }
  void TearDown() override {
    ShowObjectInfo = false;
    GOInfoVisualizer::Unload();
    for (GameObject* object : objects) GameObject::DeleteTree(object);
  }
  GameObject* Make(const std::string& name, vec2 position) {
    objects.push_back(new GameObject(name, position));
    return objects.back();
  }
  // Owned by the fixture: TearDown deletes each tree, so a test must not delete what Make
  // returned.
  std::vector<GameObject*> objects;
};

// Needs an object that holds a chunk: at() throws for an unknown one, and one refused by a full
// pool maps to null.
const InfoChunk& ChunkOf(GameObject* object) {
  return *GameObjectInfoVisualizer::chunkMap_.at(object);
}

TEST_F(ObjectInfo, PoolIsBuiltOnceUnderItsParent) {
  ASSERT_NE(GOInfoParent, nullptr);
  EXPECT_EQ(GOInfoParent->name, "GOInfo Parent");
  EXPECT_EQ(GOInfoParent->transform.children.size(), 64u * 8u);
  GameObject* line = GameObjectInfoVisualizer::chunks[0].lines[3].object;
  EXPECT_EQ(line->name, "GOInfoText");
  EXPECT_FLOAT_EQ(line->transform.globalScale.x, 0.3f);
  FontRenderer* font = line->GetComponent<FontRenderer>();
  ASSERT_NE(font, nullptr);
  EXPECT_FLOAT_EQ(font->textColor.y, 1.0f);
  EXPECT_FLOAT_EQ(font->textColor.x, 0.0f);
}

TEST_F(ObjectInfo, NameAboveTheObjectAndValueLinesBelowIt) {
  GameObject* enemy = Make("Enemy1", {10, 20});
  enemy->AddDebugInfo("Grounded", true);
  enemy->AddDebugInfo("Velocity", vec2{1, -2});
  const InfoChunk& chunk = ChunkOf(enemy);
  EXPECT_EQ(chunk.lines[0].text, "Enemy1");
  EXPECT_EQ(chunk.lines[1].text, "Grounded:  True");
  EXPECT_EQ(chunk.lines[2].text, "Velocity.x:  1.000000, Velocity.y:  -2.000000");
  EXPECT_FLOAT_EQ(chunk.lines[0].object->transform.globalPosition.y, 120.0f);
  EXPECT_FLOAT_EQ(chunk.lines[1].object->transform.globalPosition.y, 105.0f);
  EXPECT_FLOAT_EQ(chunk.lines[1].object->transform.globalPosition.x, 10.0f);
  EXPECT_EQ(chunk.lines[1].object->GetComponent<FontRenderer>()->text, "Grounded:  True");

  // The draw frees the value lines; the name stays until the next level init.
  GOInfoVisualizer::DrawAndRelease();
  EXPECT_TRUE(chunk.lines[0].used);
  EXPECT_FALSE(chunk.lines[1].used);
  enemy->AddDebugInfo("HP", 3);
  EXPECT_EQ(chunk.lines[1].text, "HP:  3");
}

// A string literal as the value replaces the whole line and drops the name, while a std::string
// keeps the "name:  value" form.
TEST_F(ObjectInfo, LineFormsByValueKind) {
  EXPECT_EQ(FormatDebugInfo("Speed", 1.5f), "Speed:  1.500000");
  EXPECT_EQ(FormatDebugInfo("Count", size_t{7}), "Count:  7");
  EXPECT_EQ(FormatDebugInfo("State", std::string("Idle")), "State:  Idle");
  EXPECT_EQ(FormatDebugInfo("unused", "Literal text"), "Literal text");
  EXPECT_EQ(FormatDebugInfo("Flag", false), "Flag:  False");
}

TEST_F(ObjectInfo, NothingIsTakenWhileTheDisplayIsOff) {
  ShowObjectInfo = false;
  GameObject* quiet = Make("Quiet", {0, 0});
  quiet->AddDebugInfo("Grounded", true);
  EXPECT_TRUE(GameObjectInfoVisualizer::chunkMap_.empty());
  EXPECT_FALSE(GameObjectInfoVisualizer::chunks[0].used);
}

TEST_F(ObjectInfo, FullPoolAndFullChunkDropLinesAndGoOn) {
  GameObject* chatty = Make("100%% sure", {0, 0});
  for (int i = 0; i < 10; ++i) chatty->AddDebugInfo("Line", i);
  const InfoChunk& chunk = ChunkOf(chatty);
  EXPECT_EQ(chunk.lines[0].text, "100%% sure");
  EXPECT_EQ(chunk.lines[7].text, "Line:  6");  // seven value lines at most

  // Together with the first object's chunk, these 63 use up all 64.
  for (int i = 0; i < 63; ++i) Make("Filler", {0, 0})->AddDebugInfo("x", i);
  const size_t logged = debugConsoleLog.size();
  GameObject* late = Make("Late", {0, 0});
  late->AddDebugInfo("x", 1);
  late->AddDebugInfo("x", 2);
  EXPECT_EQ(GameObjectInfoVisualizer::chunkMap_.at(late), nullptr);
  EXPECT_EQ(debugConsoleLog.size(), logged + 1);  // reported once per object

  // Initializing again also frees the name lines, which DrawAndRelease leaves in use.
  GOInfoVisualizer::Initialize();
  EXPECT_TRUE(GameObjectInfoVisualizer::chunkMap_.empty());
  EXPECT_FALSE(GameObjectInfoVisualizer::chunks[0].lines[0].used);
}

// The "Text:  " prefix counts towards the limit: 7 + 400 characters are cut to 259, leaving 252 of
// the value.
TEST_F(ObjectInfo, LongTextIsCutToTheRendererBuffer) {
  GameObject* object = Make("Long", {0, 0});
  object->AddDebugInfo("Text", std::string(400, 'a'));
  EXPECT_EQ(ChunkOf(object).lines[1].text.size(), 259u);
}

}  // namespace
