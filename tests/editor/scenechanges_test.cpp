#include "editor/scenechanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/editorwindow.h"
#include "editor/fileentry.h"
#include "editor/fileviews.h"
#include "objects/addcomponentbyname.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "support/teststate.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A component with one text value, as the inspector would leave it.
Component* AddTextValue(GameObject* object, const std::string& value) {
  Component* sound = AddComponentByName("class SoundPlayer", object);
  std::istringstream values("1\n" + value + "\n0.000000\n0\n");
  sound->Deserialize(values);
  return sound;
}

void RemoveComponent(GameObject* object, Component* component) {
  object->components.erase(std::find(object->components.begin(), object->components.end(), component));
  delete component;
}

// A scratch resource tree with the open scene in it, and the editor's error window.
class OpenSceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    base = MakeTestSubfolder();
    root = base + "/res";
    fs::create_directories(root + "/scenes");
    fs::create_directories(root + "/other");
    std::ofstream(root + "/scenes/one.scn") << "old";
    FolderManager::Clear();
    FolderManager::Load(root);
    ErrorModal = &error;
    previousScene = currentScene;
    currentScene = new Scene(root + "\\scenes\\one.scn", new GameObject("one"));
    object = new GameObject("Sign");
    currentScene->root->transform.AddChild(object);
    SceneChanges::Baseline();
  }
  void TearDown() override {
    delete currentScene;
    currentScene = previousScene;
    SceneChanges::Baseline();
    FolderManager::Clear();
    ErrorModal = nullptr;
  }
  void Edit() {
    object->name += " edited";
    SceneChanges::Touch();
  }
  std::string base, root;
  EditorErrorModalWindow error;
  Scene* previousScene = nullptr;
  GameObject* object = nullptr;
};

// Renaming or moving the open scene's file (or a folder holding it) in the browser: the next save
// goes to where the file now is, and the old name does not come back.
TEST_F(OpenSceneFiles, ASaveGoesWhereTheBrowserMovedTheFile) {
  struct Case {
    const char* what;
    void (*act)(const std::string& root);
    const char* now;  // below root
    const char* name;
  } cases[] = {
      {"file rename",
       [](const std::string& root) {
         SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
         SelectFile(CurrentFolder()->FindFile("one.scn"));
         FileManager::ApplyRename("two.scn");
       },
       "/scenes/two.scn", "two"},
      {"file moved",
       [](const std::string& root) {
         SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
         SelectFile(CurrentFolder()->FindFile("one.scn"));
         FileManager::DoFileAction(2);
         SelectFolder(RootFolder.FindByPath(root + "\\other"));
         FileManager::DoFileAction(3);
       },
       "/other/one.scn", "one"},
      {"folder rename",
       [](const std::string& root) { FolderManager::ApplyFolderRename(root + "\\scenes", "levels"); },
       "/levels/one.scn", "one"},
      {"folder moved",
       [](const std::string& root) {
         SelectFolder(RootFolder.FindByPath(root + "\\scenes"));
         FolderManager::DoFolderAction(2);
         SelectFolder(RootFolder.FindByPath(root + "\\other"));
         FolderManager::DoFolderAction(3);
       },
       "/other/scenes/one.scn", "one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root);
    fs::create_directories(root + "/scenes");
    fs::create_directories(root + "/other");
    std::ofstream(root + "/scenes/one.scn") << "old";
    FolderManager::Clear();
    FolderManager::Load(root);
    currentScene->path = root + "\\scenes\\one.scn";
    currentScene->name = "one";
    c.act(root);
    ASSERT_TRUE(fs::exists(root + c.now));
    Edit();
    EXPECT_TRUE(SceneChanges::Save());
    EXPECT_NE(Read(root + c.now).find("Sign edited"), std::string::npos);
    EXPECT_FALSE(fs::exists(root + "/scenes/one.scn"));
    EXPECT_EQ(currentScene->name, c.name);
    EXPECT_EQ(currentScene->root->name, c.name);
    EXPECT_FALSE(error.isOpen_);
  }
}

// A text value whose line begins like a block marker reads back as one: the file would load with
// the object cut apart. Such a save is refused and shown; the file keeps what it held.
TEST_F(OpenSceneFiles, AValueThatWouldBreakTheFileIsNotSaved) {
  struct Case {
    const char* value;
    bool writable;
  } cases[] = {{"~ The End ~", false}, {"$5 reward", false}, {"Costs $5 ~ maybe", true}, {" ~ indented", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::ofstream(root + "/scenes/one.scn") << "old";
    error.isOpen_ = false;
    Component* text = AddTextValue(object, c.value);
    // Why: read back, the value line decides where the component ends.
    Scene* again = ImportSceneText("again.scn", SceneToText(*currentScene));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SceneToText(*again) == SceneToText(*currentScene), c.writable);
    delete again;

    SceneChanges::Touch();
    EXPECT_EQ(SceneChanges::Save(), c.writable);
    EXPECT_EQ(error.isOpen_, !c.writable);
    EXPECT_EQ(Read(root + "/scenes/one.scn") == "old", !c.writable);
    EXPECT_EQ(SceneChanges::Unsaved(), !c.writable);
    if (!c.writable) EXPECT_NE(error.message_.find("\"Sign\""), std::string::npos);
    RemoveComponent(object, text);
  }
}

// Dropping an object on a prefab's icon writes the prefab; when the file cannot take it, the prefab
// keeps its contents and the failure is shown.
TEST_F(OpenSceneFiles, APrefabOverwriteThatCannotBeWrittenKeepsThePrefab) {
  fs::create_directories(root + "/prefabs");
  const std::string prefabPath = root + "\\prefabs\\Crate.pfb";
  Prefab original(prefabPath, new GameObject("Crate"), 0);
  std::ofstream(root + "/prefabs/Crate.pfb") << original.ToText();
  Prefab* prefab = GameObjectUtility::GetPrefab(prefabPath);
  ASSERT_NE(prefab, nullptr);
  ASSERT_NE(prefab->root, nullptr);
  const std::string before = prefab->ToText();
  const FileEntry entry("Crate.pfb", root + "\\prefabs");

  // A value the file cannot hold.
  Component* text = AddTextValue(object, "~ The End ~");
  OverwritePrefabFromObject(object, entry);
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(prefab->ToText(), before);
  RemoveComponent(object, text);

  // A folder that went away under the file.
  error.isOpen_ = false;
  fs::remove_all(root + "/prefabs");
  OverwritePrefabFromObject(object, entry);
  EXPECT_TRUE(error.isOpen_);
  EXPECT_EQ(prefab->ToText(), before);

  // And written when it can be.
  error.isOpen_ = false;
  fs::create_directories(root + "/prefabs");
  OverwritePrefabFromObject(object, entry);
  EXPECT_FALSE(error.isOpen_);
  EXPECT_NE(Read(root + "/prefabs/Crate.pfb").find("name = Sign"), std::string::npos);
  GameObjectUtility::FreePrefabStorage();  // the cached prefab goes with the test
}

}  // namespace
