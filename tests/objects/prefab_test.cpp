/*
 * Checks prefabs in both directions, from an object tree to text and from text or a file back to a
 * tree, along with the storage that shares loaded prefabs by path. BuildPrefab supplies the tree
 * for the well-formed cases, while ObjectBlock writes single object entries by hand for the broken
 * ones. Saved numbers are offsets from 1 within the file, and loading adds them to kTemplateUID.
 * The storage is global, so the tests that fill it also empty it at the end.
 */
#include "objects/prefab.h"

#include <gtest/gtest.h>

#include "objects/addcomponentbyname.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "objects/serialization.h"
#include "physics/rigidbody2d.h"
#include "platform/files.h"
#include "support/teststate.h"

namespace {

// The new object belongs to its parent's tree, and the returned pointer is only for further setup.
GameObject* AddObject(GameObject* parent, const std::string& name) {
  GameObject* object = new GameObject(name);
  parent->transform.AddChild(object);
  return object;
}

// A template tree: root with A and B, A with D; editor and generated objects are written too.
Prefab* BuildPrefab(const std::string& path) {
  GameObject* root = new GameObject("Bullet");
  GameObject* a = AddObject(root, "A");
  AddObject(a, "D")->excludeFromSave = true;
  AddObject(root, "B");
  root->transform.SetScale(0.5f, 0.5f);
  a->transform.SetPosition(3.0f, -4.0f);
  // Adding the bullet also brings in the RigidBody2D that the next line relies on, which is why
  // the loaded root has two components.
  AddComponentByName("class Bullet", root);
  root->GetComponent<RigidBody2D>()->mass = 1.0f;  // a mass the reader keeps as it is
  return new Prefab(path, root, 0);
}

// Numbers are passed as text so that a case can hold a value that is out of range. A parent of 0
// means none.
std::string ObjectBlock(const std::string& name, const std::string& number, const std::string& parent) {
  return "$1(GameObject)\n  name = " + name + "\n  uID Offset = " + number +
         "\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n  layerID = 0\n  parent = " + parent +
         "\n~1(GameObject)\n";
}

TEST(PrefabFiles, TextNumbersTheTreeAndIsStable) {
  Prefab* prefab = BuildPrefab("Resource Files\\Prefabs\\Bullet.pfb");
  EXPECT_EQ(prefab->name, "Bullet");
  std::string text = prefab->ToText();
  // The prefab was built with a total of 0, and writing the text brings it up to date, so this
  // check must follow ToText.
  EXPECT_EQ(prefab->totalObjects, 4u);
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // beginning of the text.
  EXPECT_EQ(text.rfind("$3(Prefab)\n$1(GameObject)\n  name = Bullet\n  uID Offset = 1\n", 0), 0u);
  // Numbers run parent first and then down each branch: root 1, A 2, D 3, B 4. D names its parent
  // by that number, 2.
  EXPECT_NE(text.find("  name = A\n  uID Offset = 2\n"), std::string::npos);
  EXPECT_NE(text.find("  name = D\n  uID Offset = 3\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
                      "  layerID = 0\n  parent = 2\n"),
            std::string::npos);
  EXPECT_NE(text.find("  name = B\n  uID Offset = 4\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
                      "  layerID = 0\n  parent = 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("$4(Component)\nclass RigidBody2D\n"), std::string::npos);
  const std::string ending = "~3(Prefab)\n  Total Objects = 4\n";
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  EXPECT_EQ(prefab->ToText(), text);  // numbering restarts each time
  delete prefab;
}

TEST(PrefabFiles, LoadGivesUnregisteredTemplatesWithFileNumbers) {
  Prefab* original = BuildPrefab("Resource Files\\Prefabs\\Bullet.pfb");
  std::string text = original->ToText();
  delete original;

  // Read after the original is gone, so that only loading could change it.
  uint64_t before = objectCount;
  Prefab* prefab = GameObjectUtility::LoadPrefabText("Resource Files\\Prefabs\\Bullet.pfb", text);
  ASSERT_NE(prefab->root, nullptr);
  EXPECT_EQ(objectCount, before);
  EXPECT_EQ(prefab->totalObjects, 4u);
  GameObject* root = prefab->root;
  ASSERT_EQ(root->transform.children.size(), 2u);
  GameObject* a = root->transform.children[0]->owner;
  GameObject* b = root->transform.children[1]->owner;
  ASSERT_EQ(a->transform.children.size(), 1u);
  GameObject* d = a->transform.children[0]->owner;
  EXPECT_EQ(root->uID, kTemplateUID + 1);
  EXPECT_EQ(a->uID, kTemplateUID + 2);
  // The third object in the file has offset 3, so it becomes kTemplateUID + 3.
  EXPECT_EQ(d->uID, kTemplateUID + 3);
  EXPECT_EQ(b->uID, kTemplateUID + 4);
  EXPECT_EQ(GameObject::Find("Bullet"), nullptr);
  EXPECT_EQ(GameObject::Find("D"), nullptr);
  // The position reads back as it was set, although the root is scaled by 0.5.
  EXPECT_EQ(a->transform.globalPosition, (vec2{3.0f, -4.0f}));
  EXPECT_EQ(root->components.size(), 2u);  // RigidBody2D, Bullet
  EXPECT_EQ(prefab->ToText(), text);
  delete prefab;
}

TEST(PrefabFiles, MalformedPrefabsAreReportedAndKeepWhatFits) {
  struct Case {
    const char* what;
    std::string text;
    size_t children;  // of the root
  } cases[] = {
      {"parent naming nothing is left out",
       "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + ObjectBlock("lost", "2", "9") + "~3(Prefab)\n  Total Objects = 2\n",
       0},
      {"second object without a parent is left out",
       "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + ObjectBlock("free", "2", "0") + "~3(Prefab)\n  Total Objects = 2\n",
       0},
      {"offset zero would be registered",
       "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + ObjectBlock("zero", "0", "1") + "~3(Prefab)\n  Total Objects = 2\n",
       0},
      {"offset that would wrap",
       "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + ObjectBlock("wrap", "9223372036854775808", "1") +
           "~3(Prefab)\n  Total Objects = 2\n",
       0},
      {"missing total", "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + ObjectBlock("kid", "2", "1") + "~3(Prefab)\n", 1},
      {"bad total", "$3(Prefab)\n" + ObjectBlock("root", "1", "0") + "~3(Prefab)\n  Total Objects = many\n", 0},
      {"component before any object", "$4(Component)\nclass Renderer\n~4(Component)\n" + ObjectBlock("root", "1", "0"), 0},
  };
  // Whatever is wrong, the root survives and only the entry that does not fit is dropped. A
  // missing or unreadable total costs no objects, so "kid" stays and that case expects one child.
  for (const Case& c : cases) {
    // The length is taken anew for each case, so a message from an earlier case cannot satisfy the
    // check.
    size_t start = debugConsoleLog.size();
    Prefab* prefab = GameObjectUtility::LoadPrefabText("Broken.pfb", c.text);
    ASSERT_NE(prefab->root, nullptr) << c.what;
    EXPECT_EQ(prefab->root->transform.children.size(), c.children) << c.what;
    EXPECT_GT(debugConsoleLog.size(), start) << c.what;
    EXPECT_NE(debugConsoleLog.back().find("Broken.pfb"), std::string::npos) << c.what;
    EXPECT_EQ(GameObject::Find("zero"), nullptr);
    delete prefab;
  }
}

TEST(PrefabStorage, GetPrefabLoadsOnceByExactPath) {
  const std::string folder = TestFolderWindowsPath();
  const std::string path = folder + "\\Shot.pfb";
  Prefab* written = BuildPrefab(path);
  ASSERT_TRUE(written->Save());
  std::string onDisk;
  ASSERT_TRUE(Platform::ReadFile(path, onDisk));
  // The file has CRLF line ends, while ToText uses plain newlines.
  EXPECT_EQ(onDisk, Platform::ToCrlf(written->ToText()));

  EXPECT_EQ(GameObjectUtility::GetPrefab("None"), nullptr);
  size_t stored = prefabStorage.size();
  Prefab* first = GameObjectUtility::GetPrefab(path);
  Prefab* again = GameObjectUtility::GetPrefab(path);
  EXPECT_EQ(first, again);
  // Two requests for one path add a single entry.
  EXPECT_EQ(prefabStorage.size(), stored + 1);
  EXPECT_EQ(first->ToText(), written->ToText());
  Prefab* otherCase = GameObjectUtility::GetPrefab(folder + "\\shot.pfb");
  EXPECT_NE(otherCase, first);
  // A path that cannot be read still gives a Prefab, with a null root, so callers must check the
  // root as well as the pointer.
  EXPECT_EQ(otherCase->root, nullptr);  // no such file on a case-sensitive disk

  // The reference lines of component values go through the same storage.
  std::istringstream references(path + "\nNone\n");
  Prefab* a = nullptr;
  // Starts out non-null to show that "None" clears the reference rather than leaving it alone.
  Prefab* b = first;
  EXPECT_TRUE(ReadFields(references, a, b));
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(WriteFields(static_cast<Prefab*>(first), static_cast<Prefab*>(nullptr)), path + "\nNone\n");

  // A reference naming a device or a folder reads nothing (and never blocks).
  EXPECT_EQ(GameObjectUtility::GetPrefab("/dev/zero")->root, nullptr);
  EXPECT_EQ(GameObjectUtility::GetPrefab(folder)->root, nullptr);

  Prefab failing("no such folder\\x.pfb", nullptr, 0);
  EXPECT_FALSE(failing.Save());
  // This prefab was made by the test. Those from GetPrefab belong to the storage, and their
  // pointers must not be used once it is freed.
  delete written;
  GameObjectUtility::FreePrefabStorage();
  EXPECT_TRUE(prefabStorage.empty());
}

// A reference to a prefab not read yet loads it there and then; the loaded prefab keeps the
// path it was named by, not a value line of its own text.
TEST(PrefabStorage, AReferenceLoadingItsPrefabKeepsThePath) {
  const std::string path = TestFolderWindowsPath() + "\\Referenced.pfb";
  Prefab* written = BuildPrefab(path);
  ASSERT_TRUE(written->Save());
  // From here on the prefab exists only as a file, so the reference has to load it.
  delete written;
  std::istringstream reference(path + "\n");
  Prefab* read = nullptr;
  ASSERT_TRUE(ReadFields(reference, read));
  ASSERT_NE(read, nullptr);
  // Loading reads a second text while the reference itself is still being read, and the path must
  // come through unchanged.
  EXPECT_EQ(read->path, path);
  EXPECT_EQ(read->name, "Referenced");
  EXPECT_EQ(GameObjectUtility::GetPrefab(path), read);
  EXPECT_EQ(WriteFields(static_cast<Prefab*>(read)), path + "\n");
  GameObjectUtility::FreePrefabStorage();
}

}  // namespace
