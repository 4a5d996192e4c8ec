/*
 * Builds small object trees, turns them into scene text with SceneToText and reads the text back
 * with ImportSceneText, then compares trees, texts and console messages. BuildScene supplies the
 * shared sample tree, while ObjectBlock and kHeader assemble texts by hand for broken or unusual
 * input. The tests share global state: the tilemap, objectCount, debugConsoleLog and currentScene.
 * For this reason they reset the tilemap before comparing texts, look only at messages logged
 * after a noted start, and put objectCount back after imports that may leave it raised. File tests
 * write below the test folder and compare what lies on disk with the text in memory.
 */
#include "objects/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sstream>

#include "components/animator.h"
#include "components/environment/tilemapmanager.h"
#include "objects/addcomponentbyname.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/objectblocks.h"
#include "objects/objectregistry.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "support/teststate.h"

namespace {

// The new object belongs to its parent's tree from here on, so deleting the scene removes it and
// callers keep the pointer only for setting values.
GameObject* AddObject(GameObject* parent, const std::string& name) {
  GameObject* object = new GameObject(name);
  parent->transform.AddChild(object);
  return object;
}

// Root with children A and B, A with child D, plus objects the writer must leave out.
Scene* BuildScene() {
  // The writer numbers this tree depth first from 1, so A is 1, D is 2 and B is 3, and 0 stands
  // for the root as a parent. Tests rely on this order and on the file name matching the root's
  // name.
  Scene* scene = new Scene("Resource Files\\Scenes\\Level1.scn", new GameObject("Level1"));
  GameObject* a = AddObject(scene->root, "A");
  GameObject* d = AddObject(a, "D");
  GameObject* b = AddObject(scene->root, "B");
  // A gets its values before D gets its local ones, so D's global values follow from both: x is
  // 100 + 10 * 2 = 120 and the rotation is 90 - 45.5 = 44.5.
  a->transform.SetPosition(100.0f, 50.0f);
  a->transform.SetRotation(90.0f);
  a->transform.SetScale(2.0f, 2.0f);
  d->transform.SetLocalPosition(10.0f, 0.0f);
  d->transform.SetLocalRotation(-45.5f);
  d->tag = "Player";
  d->layerID = -3;
  // Clears both flags of B, isActive and isActiveSelf, which the text holds as two separate lines.
  b->SetActive(false, true);
  b->transform.SetScale(0.25f, 4.0f);
  // Brings its Renderer first; shown on its first cell, as a loaded animator is.
  static_cast<Animator*>(AddComponentByName("class Animator", a))->UpdateUV();
  Component* sound = AddComponentByName("class SoundPlayer", d);
  sound->enabled = false;

  GameObject* generated = AddObject(d, "IK segment");
  // Only this object carries the flag. The child added next has none, so its absence from the text
  // shows that the writer drops the whole subtree.
  generated->excludeFromSave = true;
  AddObject(generated, "under the generated one");
  // Left out of the text although excludeFromSave is not set here; the last constructor argument
  // marks it instead.
  GameObject* handle = new GameObject("Gizmo", {0, 0}, 0, {1, 1}, true);
  scene->root->transform.AddChild(handle);
  return scene;
}

// Takes a start index because the log also holds messages from earlier steps: callers note the log
// size first and count from there. A message that names the file twice still counts once.
size_t CountFileProblems(size_t from, const std::string& fileName) {
  size_t count = 0;
  for (size_t i = from; i < debugConsoleLog.size(); ++i) {
    if (debugConsoleLog[i].find(fileName) != std::string::npos) ++count;
  }
  return count;
}

// Keeps the order of the component list, so comparing the result checks the order of the
// components as well as their presence.
std::vector<std::string> ComponentNames(const GameObject* object) {
  std::vector<std::string> names;
  for (const Component* component : object->components) names.push_back(component->typeName);
  return names;
}

// Uses at(), so a missing child throws and fails the test instead of reading past the end of the
// list.
GameObject* Child(const GameObject* object, size_t index) {
  return object->transform.children.at(index)->owner;
}

// The tilemap of a new scene, as its block: every scene text carries one after the Scene block.
std::string NewSceneTilemapBlock() {
  // The writer reads the global tilemap, so the reset decides what the block says. Some tests call
  // this function just for the reset and ignore the returned text.
  resetTilemap();
  std::string block;
  sceneTilemapWriter(block);
  return block;
}

TEST(SceneFiles, WritesParentsBeforeChildrenAndSkipsGeneratedObjects) {
  std::string tilemap = NewSceneTilemapBlock();
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means
  // "starts with".
  EXPECT_EQ(tilemap.rfind("$5(Tilemap)\n0x0 tiles\n", 0), 0u);
  Scene* scene = BuildScene();
  std::string text = SceneToText(*scene);
  // The count is 3 because the root and the left-out objects are not counted: only A, D and B are
  // written. The tilemap block must equal the one taken above, which holds as long as nothing
  // changes the global tilemap in between.
  EXPECT_EQ(text.rfind("$0(Scene)\n  GameObjects = 3\n~0(Scene)\n" + tilemap + "$1(GameObject)\n  name = A\n  uID = 1\n", 0),
            0u);
  // Parents are given by their number in the file: D names 1, which is A, and B further down names
  // 0, the root. A parent's block comes before its children's, so a reader can resolve the number
  // at once.
  EXPECT_NE(text.find("  name = D\n  uID = 2\n  isActive = 1\n  isActiveSelf = 1\n  tag = Player\n"
                      "  layerID = -3\n  parent = 1\n~1(GameObject)\n"),
            std::string::npos);
  EXPECT_NE(text.find("  name = B\n  uID = 3\n  isActive = 0\n  isActiveSelf = 0\n  tag = None\n"
                      "  layerID = 0\n  parent = 0\n"),
            std::string::npos);
  EXPECT_NE(text.find("$2(Transform)\n  Global Position = {100.000000, 50.000000}\n  Global Rotation = 90.000000\n"
                      "  Global Scale = {2.000000, 2.000000}\n~2(Transform)\n"),
            std::string::npos);
  // The first 0 is SoundPlayer's own count of sounds. The 0 after "class Component" is the enabled
  // flag that BuildScene cleared.
  EXPECT_NE(text.find("$4(Component)\nclass SoundPlayer\n0\nclass Component\n0\n~4(Component)\n"), std::string::npos);
  EXPECT_EQ(text.find("IK segment"), std::string::npos);
  EXPECT_EQ(text.find("under the generated one"), std::string::npos);
  EXPECT_EQ(text.find("Gizmo"), std::string::npos);
  delete scene;
}

TEST(SceneFiles, RoundTripGivesTheSameTreeAndText) {
  // Called for its reset, so a tilemap left by another test cannot get into the compared text.
  NewSceneTilemapBlock();
  Scene* original = BuildScene();
  std::string text = SceneToText(*original);
  delete original;

  GameObject* before = new GameObject("counter filler");  // makes the scene base non-zero
  // The next object gets this number. The root takes base, and an object numbered n in the file
  // becomes base + n, so A, D and B get base + 1 to base + 3 and the counter ends at base + 4.
  uint64_t base = objectCount;
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\Level1.scn", text);
  ASSERT_NE(scene, nullptr);
  // The text holds no scene name; it comes from the path, with folder and extension removed.
  EXPECT_EQ(scene->name, "Level1");
  EXPECT_EQ(scene->root->name, "Level1");
  EXPECT_EQ(scene->root->uID, base);
  EXPECT_EQ(objectCount, base + 4);

  ASSERT_EQ(scene->root->transform.children.size(), 2u);
  GameObject* a = Child(scene->root, 0);
  GameObject* b = Child(scene->root, 1);
  ASSERT_EQ(a->transform.children.size(), 1u);
  GameObject* d = Child(a, 0);
  EXPECT_EQ(a->name, "A");
  EXPECT_EQ(d->name, "D");
  EXPECT_EQ(b->name, "B");
  EXPECT_EQ(a->uID, base + 1);
  EXPECT_EQ(d->uID, base + 2);
  EXPECT_EQ(b->uID, base + 3);
  EXPECT_EQ(d->tag.name, "Player");
  EXPECT_EQ(d->layerID, -3);
  EXPECT_FALSE(b->isActive);
  EXPECT_FALSE(b->isActiveSelf);

  EXPECT_EQ(a->transform.globalPosition, (vec2{100.0f, 50.0f}));
  EXPECT_EQ(a->transform.globalRotation, 90.0f);
  // 100 + 10 * 2 = 120: A's scale stretches the offset, while its rotation of 90 degrees does not
  // turn it. The local value of 10 is not in the file, so the import has to derive it from the
  // global ones.
  EXPECT_EQ(d->transform.globalPosition, (vec2{120.0f, 50.0f}));
  EXPECT_EQ(d->transform.localPosition, (vec2{10.0f, 0.0f}));
  EXPECT_FLOAT_EQ(d->transform.globalRotation, 44.5f);
  EXPECT_EQ(b->transform.globalScale, (vec2{0.25f, 4.0f}));

  EXPECT_EQ(ComponentNames(a), (std::vector<std::string>{"class Renderer", "class Animator"}));
  // Asserted rather than expected, because the next line reads components[0].
  ASSERT_EQ(ComponentNames(d), (std::vector<std::string>{"class SoundPlayer"}));
  EXPECT_FALSE(d->components[0]->enabled);
  EXPECT_TRUE(a->components[0]->enabled);

  // The live objects are numbered from base, yet the text must match exactly, so the writer has to
  // number from 1 again instead of writing the live uIDs.
  EXPECT_EQ(SceneToText(*scene), text);
  delete scene;
  // Deleting the scene must give back the four numbers it took, or later imports would start from
  // a drifting base.
  EXPECT_EQ(objectCount, base);
  GameObject::Destroy(before);
}

TEST(SceneFiles, ComponentValuesRoundTrip) {
  // Written by hand in exactly the writer's form, with its order of blocks and six decimals,
  // because the test ends by comparing the output with this same text. The 2 after SoundPlayer
  // announces two groups of three lines, and \x7f stands for a line break inside a value so that
  // the value stays on one line.
  const std::string text =
      "$0(Scene)\n  GameObjects = 1\n~0(Scene)\n" + NewSceneTilemapBlock() +
      "$1(GameObject)\n  name = Speaker\n  uID = 1\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
      "  layerID = 2\n  parent = 0\n~1(GameObject)\n"
      "$2(Transform)\n  Global Position = {-1.250000, 3.000000}\n  Global Rotation = 0.000000\n"
      "  Global Scale = {1.000000, 1.000000}\n~2(Transform)\n"
      "$4(Component)\nclass Renderer\nNone\nNone\n0.250000 0.500000\n0.100000 0.200000 0.300000 0.400000\n"
      "class Component\n1\n~4(Component)\n"
      "$4(Component)\nclass SoundPlayer\n2\nResource Files\\Sounds\\Hit.ogg\n0.500000\n1\n"
      "two\x7flines\n0.000000\n0\nclass Component\n0\n~4(Component)\n";
  Scene* scene = ImportSceneText("Values.scn", text);
  ASSERT_NE(scene, nullptr);
  GameObject* speaker = Child(scene->root, 0);
  EXPECT_EQ(ComponentNames(speaker), (std::vector<std::string>{"class Renderer", "class SoundPlayer"}));
  EXPECT_FALSE(speaker->components[1]->enabled);
  EXPECT_EQ(SceneToText(*scene), text);
  delete scene;
}

TEST(SceneFiles, TilemapBlockTravelsWithTheScene) {
  // Two columns and one row, so the single line holds both cells. The map goes into global state
  // and not into the scene created below.
  std::istringstream rows("1 0 \n");
  TilemapManager::Load(2, 1, 1, 1, "None", vec2{8.0f, -4.0f}, rows);
  std::string tilemap;
  sceneTilemapWriter(tilemap);
  Scene* scene = new Scene("Tiles.scn", new GameObject("Tiles"));
  std::string text = SceneToText(*scene);
  delete scene;
  // The scene was never told about the tilemap, so finding the block shows that SceneToText takes
  // it from the global one.
  EXPECT_NE(text.find(tilemap), std::string::npos);

  // Without this reset the old map would still be in place, and the comparison below would pass
  // even if the import ignored the block.
  resetTilemap();
  Scene* loaded = ImportSceneText("Tiles.scn", text);
  ASSERT_NE(loaded, nullptr);
  std::string after;
  sceneTilemapWriter(after);
  EXPECT_EQ(after, tilemap);
  EXPECT_EQ(TilemapManager::tilesX, 2);
  delete loaded;
  // Empties the global tilemap again so that later tests do not write these tiles into their
  // texts.
  resetTilemap();
}

// The part after the last backslash is kept, then cut at its last dot. A dot in a folder name must
// not count: "a.b\\c" gives "c", and "x.y.scn" loses only ".scn".
TEST(SceneFiles, FileStem) {
  EXPECT_EQ(GetFileStem("Resource Files\\Scenes\\Level1.scn"), "Level1");
  EXPECT_EQ(GetFileStem("Level1"), "Level1");
  EXPECT_EQ(GetFileStem("a.b\\c"), "c");
  EXPECT_EQ(GetFileStem("dir\\x.y.scn"), "x.y");
}

TEST(SceneFiles, ParentsResolveOnlyAmongThisImport) {
  // Leave a live object holding the uID that the file's first object will get.
  GameObject* x = new GameObject("x");
  GameObject* y = new GameObject("y");
  GameObject* stranger = new GameObject("stranger");
  GameObject::Destroy(x);
  GameObject::Destroy(y);
  // With n as the counter at the start, x, y and stranger get n, n + 1 and n + 2. Destroying two
  // objects lowers the counter to n + 1, so the imported root takes n + 1 and "first" takes n + 2,
  // the number stranger already has.
  uint64_t base = objectCount;
  ASSERT_EQ(stranger->uID, base + 1);

  const char* text =
      "$0(Scene)\n  GameObjects = 2\n~0(Scene)\n"
      "$1(GameObject)\n  name = first\n  uID = 1\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
      "  layerID = 0\n  parent = 0\n~1(GameObject)\n"
      "$1(GameObject)\n  name = second\n  uID = 2\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
      "  layerID = 0\n  parent = 1\n~1(GameObject)\n";
  Scene* scene = ImportSceneText("Parents.scn", text);
  ASSERT_NE(scene, nullptr);
  GameObject* first = Child(scene->root, 0);
  ASSERT_EQ(first->transform.children.size(), 1u);
  EXPECT_EQ(Child(first, 0)->name, "second");
  // A search for the parent among all live objects could have put "second" here, since stranger
  // shares the uID of "first".
  EXPECT_TRUE(stranger->transform.children.empty());
  delete scene;
  GameObject::Destroy(stranger);
}

TEST(SceneFiles, LongTextLinesSurvive) {
  // A reader with a fixed line buffer would cut this name or treat its rest as further lines.
  std::string longName(3000, 'n');
  Scene* scene = new Scene("Long.scn", new GameObject("Long"));
  AddObject(scene->root, longName);
  std::string text = SceneToText(*scene);
  delete scene;
  Scene* loaded = ImportSceneText("Long.scn", text);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Child(loaded->root, 0)->name, longName);
  delete loaded;
}

// Takes the numbers as text so that a case can pass values that do not convert, such as "seven"
// for the layer.
std::string ObjectBlock(const std::string& name, const std::string& uID, const std::string& parent,
                        const std::string& layer = "0") {
  return "$1(GameObject)\n  name = " + name + "\n  uID = " + uID + "\n  isActive = 1\n  isActiveSelf = 1\n"
         "  tag = None\n  layerID = " + layer + "\n  parent = " + parent + "\n~1(GameObject)\n";
}

// The count of 2 sets the valid uID range for the cases below: 2 is accepted even where only one
// other object exists, while 7 is out of range. A count larger than the number of blocks is not an
// error in itself.
const std::string kHeader = "$0(Scene)\n  GameObjects = 2\n~0(Scene)\n";

struct MalformedCase {
  const char* what;
  std::string text;
  // Counts direct children of the root after the import. It is 2 for the unknown parent, where the
  // orphan is kept, and 0 where the object comes before the scene block and there is no root to
  // hold it.
  size_t objectsUnderRoot;
};

// Each text has one defect next to an intact object. The import must still return a scene, keep
// what is sound and log at least one message.
TEST(SceneFiles, MalformedFilesAreReportedAndNeverFatal) {
  const std::string ok = ObjectBlock("ok", "1", "0");
  const MalformedCase cases[] = {
      {"content before the first marker", "stray\n" + kHeader + ok, 1},
      {"close with nothing open", kHeader + ok + "~4(Component)\n~1(GameObject)\n", 1},
      {"block number above 5", kHeader + "$9(Other)\nx\n~9(Other)\n" + ok, 1},
      {"negative block number", kHeader + "$-1(Other)\nx\n~-1(Other)\n" + ok, 1},
      {"marker without a number", kHeader + "$(Other)\nx\n~(Other)\n" + ok, 1},
      {"transform before any object", kHeader + "$2(Transform)\n  Global Position = {1, 1}\n~2(Transform)\n" + ok, 1},
      {"component before any object", kHeader + "$4(Component)\nclass Renderer\n~4(Component)\n" + ok, 1},
      {"object before the scene block", ok + kHeader, 0},
      {"uID out of range", kHeader + ok + ObjectBlock("far", "7", "0"), 1},
      {"uID zero", kHeader + ok + ObjectBlock("zero", "0", "0"), 1},
      {"repeated uID", kHeader + ok + ObjectBlock("again", "1", "0"), 1},
      {"unknown parent placed under the root", kHeader + ok + ObjectBlock("orphan", "2", "5"), 2},
      {"object block cut short", kHeader + ok + "$1(GameObject)\n  name = short\n  uID = 2\n~1(GameObject)\n", 1},
      {"unconvertible layer", kHeader + ok + ObjectBlock("x", "2", "0", "seven"), 1},
      {"bad transform values",
       kHeader + ok + "$2(Transform)\n  Global Position = {x, 1}\n  Global Rotation = \n~2(Transform)\n", 1},
      {"component with an unknown class", kHeader + ok + "$4(Component)\nclass Nothing\n1\n~4(Component)\n", 1},
      {"component reading past its block", kHeader + ok + "$4(Component)\nclass Renderer\n~4(Component)\n", 1},
      {"block left open", kHeader + ok + "$1(GameObject)\n  name = open\n", 1},
  };
  for (const MalformedCase& c : cases) {
    size_t start = debugConsoleLog.size();
    uint64_t before = objectCount;
    Scene* scene = ImportSceneText("Broken.scn", c.text);
    ASSERT_NE(scene, nullptr) << c.what;
    EXPECT_EQ(scene->root->transform.children.size(), c.objectsUnderRoot) << c.what;
    EXPECT_GT(debugConsoleLog.size(), start) << c.what;
    // A problem is reported in one of two ways: by a message with the file name, or by the fixed
    // message of the field readers, which know nothing about the file.
    bool namesTheFile = CountFileProblems(start, "Broken.scn") > 0;
    bool readerMessage = debugConsoleLog.size() > start && debugConsoleLog.back() == "Error when deserializing!";
    EXPECT_TRUE(namesTheFile || readerMessage) << c.what;
    delete scene;
    // A dropped object may leave its number used up, so the counter can end above its start,
    // though by no more than the two objects the header announces. It is then set back so that the
    // cases do not affect each other.
    EXPECT_LE(objectCount, before + 2) << c.what;
    objectCount = before;
  }
}

// A chain nested far beyond the bound: the objects deeper than it are left out with one message,
// and the rest of the scene loads.
TEST(SceneFiles, NestingBeyondTheDepthBoundIsLeftOutWithOneMessage) {
  // Link i names i - 1 as its parent, so the links form one chain whose first object hangs under
  // the root. "Beside" comes last with parent 0, which shows that loading goes on after the links
  // that were left out.
  constexpr int kDepth = 20000;
  std::string text = "$0(Scene)\n  GameObjects = " + std::to_string(kDepth + 1) + "\n~0(Scene)\n";
  for (int i = 1; i <= kDepth; ++i) text += ObjectBlock("Link", std::to_string(i), std::to_string(i - 1));
  text += ObjectBlock("Beside", std::to_string(kDepth + 1), "0");
  const size_t start = debugConsoleLog.size();
  const uint64_t before = objectCount;
  Scene* scene = ImportSceneText("Deep.scn", text);
  ASSERT_NE(scene, nullptr);
  uint32_t depth = 0;
  // Follows first children in a loop and counts links without the root, so the result can be
  // compared directly with kMaxObjectDepth.
  for (GameObject* object = Child(scene->root, 0); object != nullptr;
       object = object->transform.children.empty() ? nullptr : Child(object, 0))
    ++depth;
  EXPECT_EQ(depth, kMaxObjectDepth);
  ASSERT_EQ(scene->root->transform.children.size(), 2u);
  EXPECT_EQ(Child(scene->root, 1)->name, "Beside");
  // Thousands of links are left out, but the log must not grow with them.
  EXPECT_EQ(CountFileProblems(start, "Deep.scn"), 1u);
  EXPECT_NE(debugConsoleLog.back().find("levels deep"), std::string::npos) << debugConsoleLog.back();
  delete scene;
  // The left-out links may have used up numbers, so the counter is restored by hand.
  objectCount = before;
}

// A missing scene block yields null, unlike the damaged files above, which still yield a scene.
// The same goes for a file that cannot be found.
TEST(SceneFiles, NoSceneBlockGivesNoScene) {
  size_t start = debugConsoleLog.size();
  EXPECT_EQ(ImportSceneText("Empty.scn", ""), nullptr);
  EXPECT_EQ(ImportSceneText("Objects.scn", ObjectBlock("a", "1", "0")), nullptr);
  EXPECT_GT(CountFileProblems(start, "Objects.scn"), 0u);
  EXPECT_EQ(ImportScene("Resource Files\\Scenes\\does not exist.scn"), nullptr);
}

TEST(SceneFiles, HugeObjectCountIsCapped) {
  uint64_t before = objectCount;
  // This is the largest 64-bit count. Reserving that many numbers would make the counter wrap
  // around, so it may rise only slightly for a file that holds no objects.
  Scene* scene = ImportSceneText("Huge.scn", "$0(Scene)\n  GameObjects = 18446744073709551615\n~0(Scene)\n");
  ASSERT_NE(scene, nullptr);
  EXPECT_LE(objectCount, before + 10);
  delete scene;
  objectCount = before;
}

TEST(SceneFiles, SaveReportsFailureAndKeepsTheOldFile) {
  EXPECT_FALSE(SaveScene(nullptr));
  // The folder does not exist, so no file can be created there and the save has to return false.
  Scene* scene = new Scene("no such folder\\Level.scn", new GameObject("Level"));
  EXPECT_FALSE(SaveScene(scene));
  delete scene;

  NewSceneTilemapBlock();
  Scene* saved = BuildScene();
  // The sample's own path points into the program's resources; this one keeps the save inside the
  // test folder.
  saved->path = TestFolderWindowsPath() + "\\Level1.scn";
  // SaveScene without an argument saves the current scene. The global is cleared right after,
  // because this test still owns the scene and deletes it itself.
  currentScene = saved;
  EXPECT_TRUE(SaveScene());
  currentScene = nullptr;
  std::string onDisk;
  ASSERT_TRUE(Platform::ReadFile(saved->path, onDisk));
  // SceneToText ends lines with \n alone; the conversion to CRLF happens on the way to disk, so
  // the comparison has to apply it too.
  EXPECT_EQ(onDisk, Platform::ToCrlf(SceneToText(*saved)));
  Scene* loaded = ImportScene(saved->path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(SceneToText(*loaded), SceneToText(*saved));
  delete loaded;
  delete saved;
}

TEST(SceneFiles, AReadOnlySceneFileIsNeverReplacedAndTheSaveSaysWhy) {
  NewSceneTilemapBlock();
  Scene* scene = BuildScene();
  scene->path = TestFolderWindowsPath() + "\\Locked.scn";
  const std::string native = Platform::NativePath(scene->path);
  { std::ofstream(native) << "KEEP"; }
  // Takes away the write permission while the file stays readable, so its content can be checked
  // after the refused save.
  std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  std::string reason;
  EXPECT_FALSE(SaveScene(scene, &reason));
  EXPECT_NE(reason.find("read-only"), std::string::npos) << reason;
  std::string onDisk;
  ASSERT_TRUE(Platform::ReadFile(scene->path, onDisk));
  EXPECT_EQ(onDisk, "KEEP");
  // Gives the write permission back so that the file can be replaced or removed later.
  std::filesystem::permissions(native, std::filesystem::perms::owner_all);
  delete scene;
}

}  // namespace
