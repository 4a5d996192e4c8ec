// Thousands of seeded random editor operations on one scene; after each the tree must hold
// together, and undoing back to the start of the history must give the scene's text back. The
// clipboard goes with the editor from one scene to the next, prefabs are dropped, and the browser
// deletes into and restores from the trash of a copy of the resource folder.
#include <gtest/gtest.h>

#include "objects/prefab.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "editor/browsertrash.h"
#include "editor/editorhierarchywindow.h"
#include "editor/editorwindow.h"
#include "editor/fileentry.h"
#include "editor/fileviews.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "support/teststate.h"

namespace {

namespace fs = std::filesystem;

class EditorOperations : public ::testing::Test {
 protected:
  static size_t LiveObjects() {
    const auto all = objectsByTag.find(Tag(kAllTag));
    return all == objectsByTag.end() ? 0 : all->second.size();
  }
  void SetUp() override {
    prefabsBefore = prefabStorage.size();
    liveBefore = LiveObjects();
    folder = MakeTestSubfolder();
    path = folder + "\\Random.scn";
    auto* root = new GameObject("Random");
    for (int i = 0; i < 6; ++i) {
      auto* object = new GameObject("Object" + std::to_string(i), {i * 50.0f, 10.0f});
      root->transform.AddChild(object);
      if (i % 2) object->transform.AddChild(new GameObject("Child" + std::to_string(i), {5.0f, 5.0f}));
    }
    std::string text;
    {
      Scene built(path, root);
      text = SceneToText(built);
    }
    Reload(ImportSceneText(path, text));
    StartBrowser();
  }
  void TearDown() override {
    FreeLikeTheEditor(false);
    // The dropped prefab was loaded into the storage by its first drop: give it back.
    if (prefabsBefore == 0) GameObjectUtility::FreePrefabStorage();
    FolderManager::Clear();
    ChoiceModal = nullptr;
    ErrorModal = nullptr;
  }

  // Frees the scene as the editor does; keeping the clipboard as the editor keeps it for the
  // next scene (a cut or a copy), or not (the end of the test).
  void FreeLikeTheEditor(bool keepClipboard) {
    EditorSelection::Clear();
    SetInspectorTarget(nullptr);
    if (keepClipboard && (ClipboardMode == ClipboardCut || ClipboardMode == ClipboardCopied)) {
      DestroyPendingDeletions();
      EditorHistory::Clear();
      delete currentScene;
      currentScene = nullptr;
      return;
    }
    if (ClipboardMode != ClipboardCut) {
      ParkAbandonedCut();
      EditorClipboard.clear();
      ClipboardMode = ClipboardIdle;
    }
    DestroyPendingDeletions();
    EditorHistory::Clear();
    delete currentScene;
    currentScene = nullptr;
    // Cut and copied objects outlive a scene in the editor; here they go with it.
    if (ClipboardMode == ClipboardCut || ClipboardMode == ClipboardCopied)
      for (GameObject* object : EditorClipboard) GameObject::Destroy(object);
    EditorClipboard.clear();
    ClipboardMode = ClipboardIdle;
  }
  // A fresh start on the scene, as the editor's init makes one.
  void Reload(Scene* scene, bool keepClipboard = false) {
    FreeLikeTheEditor(keepClipboard);
    ASSERT_NE(scene, nullptr);
    // Every object of the scene before is gone, each once: only the new scene's (and the kept
    // clipboard's) are alive.
    std::unordered_set<GameObject*> alive;
    std::function<void(GameObject*)> count = [&](GameObject* object) {
      alive.insert(object);
      for (Transform* child : object->transform.children) count(child->owner);
    };
    count(scene->root);
    // (A cut's objects stay registered; a copy is a spare outside the registry.)
    if (ClipboardMode == ClipboardCut)
      for (GameObject* object : EditorClipboard) count(object);
    EXPECT_EQ(LiveObjects(), liveBefore + alive.size());
    currentScene = scene;
    EditorHistory::Push(new EditorHistoryInfo());
    startText = SceneToText(*currentScene);
  }

  // Every object of the tree once, with its parent's links both ways.
  void ExpectConsistent(const std::string& step) {
    std::unordered_set<GameObject*> seen;
    std::function<void(GameObject*)> walk = [&](GameObject* object) {
      ASSERT_TRUE(seen.insert(object).second) << step << ": " << object->name << " reachable twice";
      for (Transform* child : object->transform.children) {
        ASSERT_NE(child->owner, nullptr) << step;
        ASSERT_EQ(child->parent, &object->transform) << step << ": " << child->owner->name;
        walk(child->owner);
      }
    };
    walk(currentScene->root);
    for (const auto& parked : PendingDeletionQueue)
      for (GameObject* object : parked) ASSERT_EQ(seen.count(object), 0u) << step << ": parked " << object->name;
    if (ClipboardMode == ClipboardCut)
      for (GameObject* object : EditorClipboard) ASSERT_EQ(seen.count(object), 0u) << step << ": cut " << object->name << (object == currentScene->root ? " (root)" : "") << " parent " << (object->transform.parent ? object->transform.parent->owner->name : "none") << " clip " << EditorClipboard.size();
    for (GameObject* object : EditorSelection::objects)
      ASSERT_EQ(seen.count(object), 1u) << step << ": selected " << object->name << " is not in the scene";
    objects.assign(seen.begin(), seen.end());
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->uID < b->uID; });
  }

  GameObject* Any(bool rootToo) {
    std::vector<GameObject*> pool;
    for (GameObject* object : objects)
      if (rootToo || object != currentScene->root) pool.push_back(object);
    if (pool.empty()) return currentScene->root;
    return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
  }
  void SelectOnly(GameObject* object) { SelectFromHierarchy(object, object == currentScene->root); }
  void SelectSome() {
    EditorSelection::Clear();
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i) {
      GameObject* object = Any(false);
      if (object->isSelected) continue;
      object->isSelected = true;
      EditorSelection::objects.push_back(object);
    }
  }
  void MoveSelected() {
    GameObject* object = Any(false);
    SelectOnly(object);
    std::uniform_int_distribution<int> step(-10, 10);
    object->transform.SetPosition({step(random) * 10.0f, step(random) * 10.0f});
    if (step(random) > 5) object->transform.SetRotation(step(random) * 15.0f);
    RecordTransform(&object->transform);
  }
  // Operations that the history records, and the steps through it.
  void RecordedOperation(int kind) {
    switch (kind) {
      case 0: SelectOnly(Any(true)); CreateEmptyGameObject(); break;
      case 1: SelectSome(); DeleteSelection(); break;
      case 2: MoveSelected(); break;
      case 3: EditorHistory::Undo(); break;
      default: EditorHistory::Redo(); break;
    }
  }
  // An inspector edit as the inspector records it: noted at the selection, recorded when it ends.
  void InspectorEdit() {
    GameObject* object = Any(false);
    SelectOnly(object);
    std::uniform_int_distribution<int> step(-10, 10);
    object->name += "'";
    object->layerID = step(random);
    object->transform.SetPosition({step(random) * 7.0f, 3.0f});
    RecordObjectEdit(object);
  }
  // Moves in the tree, the clipboard and inspector edits, all recorded too.
  void TreeOperation(int kind) {
    switch (kind) {
      case 0: SelectSome(); ReparentSelectionOnto(Any(true)); break;
      case 1: SelectSome(); CopySelection(); break;
      case 2: SelectSome(); CutSelection(); break;
      case 3: SelectOnly(Any(true)); PasteClipboard(); break;
      case 4: InspectorEdit(); break;
      case 5: EditorHistory::Undo(); break;
      case 6: DropPrefab(); break;
      default: SelectSome(); InsertSelectionFirst(Any(true)); break;
    }
  }

  void DropPrefab() {
    GameObject* target = Any(true);
    const size_t before = target->transform.children.size();
    InstantiatePrefabUnder(target, kPrefab);
    if (target->transform.children.size() == before + 1) ++prefabsDropped;
  }
  // The browser works on its own copy of the shipped resources.
  void StartBrowser() {
    resources = folder + "/res";
    fs::copy("Resource Files", resources, fs::copy_options::recursive);
    FolderManager::Clear();
    FolderManager::Load(resources);
    ChoiceModal = &choice;
    ErrorModal = &error;
    filesAtStart = Snapshot();
    ASSERT_GT(filesAtStart.size(), 20u);
  }
  // Every file and folder the browser shows, with each file's text.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const fs::path& entry : BrowserEntries()) {
      const std::string relative = fs::relative(entry, resources).generic_string();
      if (fs::is_directory(entry)) {
        files[relative] = "(folder)";
        continue;
      }
      std::ifstream file(entry, std::ios::binary);
      files[relative] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
  }
  // The entries the browser lists: none of the trash nor any hidden name.
  std::vector<fs::path> BrowserEntries() const {
    std::vector<fs::path> entries;
    for (auto it = fs::recursive_directory_iterator(resources); it != fs::recursive_directory_iterator(); ++it) {
      if (it->path().filename().string()[0] == '.') {
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }
  // "Delete file" or "Delete folder" on a random entry, answered yes; or the newest deletion
  // restored from the trash.
  void BrowserOperation() {
    const std::vector<BrowserTrash::Item> trash = BrowserTrash::List();
    if (!trash.empty() && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
      EXPECT_TRUE(FolderManager::RestoreFromTrash(trash.front().id)) << trash.front().originPath;
      return;
    }
    const std::vector<fs::path> entries = BrowserEntries();
    if (entries.empty()) return;
    const fs::path& entry = entries[std::uniform_int_distribution<size_t>(0, entries.size() - 1)(random)];
    auto browserPath = [&](const fs::path& at) {
      std::string relative = fs::relative(at, resources).string();
      std::replace(relative.begin(), relative.end(), '/', '\\');
      return relative == "." ? RootFolder.path : RootFolder.path + "\\" + relative;
    };
    const bool isFolder = fs::is_directory(entry);
    FolderNode* folderNode = RootFolder.FindByPath(browserPath(isFolder ? entry : entry.parent_path()));
    ASSERT_NE(folderNode, nullptr) << entry;
    SelectFolder(folderNode);
    if (!isFolder) {
      FileEntry* file = CurrentFolder()->FindFile(entry.filename().string());
      ASSERT_NE(file, nullptr) << entry;
      SelectFile(file);
    }
    isFolder ? FolderManager::DoFolderAction(4) : FileManager::DoFileAction(4);
    ASSERT_TRUE(choice.isOpen_ && choice.onYes_) << "no question before deleting " << entry;
    choice.isOpen_ = false;
    choice.onYes_();
    EXPECT_FALSE(fs::exists(entry)) << entry;
  }
  // Every deletion restored, newest first: the folder is as it was.
  void RestoreTheTrash(const std::string& step) {
    for (std::vector<BrowserTrash::Item> trash = BrowserTrash::List(); !trash.empty(); trash = BrowserTrash::List())
      ASSERT_TRUE(FolderManager::RestoreFromTrash(trash.front().id)) << step << ": " << trash.front().originPath;
    EXPECT_TRUE(Snapshot() == filesAtStart) << step << ": the restored folder differs from the copy";
  }
  void SaveAndReload(const std::string& step) {
    SCOPED_TRACE(step);
    const std::string text = SceneToText(*currentScene);
    ASSERT_TRUE(SaveScene(currentScene)) << step;
    Scene* reloaded = ImportScene(path);
    ASSERT_NE(reloaded, nullptr) << step;
    EXPECT_EQ(SceneToText(*reloaded), text) << step << ": the file does not give the scene back";
    Reload(reloaded, true);  // the clipboard goes on into the next scene
  }

  std::string folder, path, startText;
  size_t liveBefore = 0;
  std::vector<GameObject*> objects;
  std::mt19937 random;
  std::string resources;
  int prefabsDropped = 0;
  std::map<std::string, std::string> filesAtStart;
  EditorChoiceModalWindow choice;
  EditorErrorModalWindow error;
  size_t prefabsBefore = 0;
  static constexpr const char* kPrefab = "Resource Files\\Prefabs\\Scenery\\Leaf.pfb";
};

TEST_F(EditorOperations, RandomEditsKeepTheTreeWholeAndUndoToTheStartGivesTheSceneTextBack) {
  for (unsigned seed : {1u, 2u, 3u}) {
    random.seed(seed);
    ExpectConsistent("start");
    int operations = 0;
    for (int round = 0; round < 20 && !HasFatalFailure(); ++round) {
      // Recorded edits, undo and redo, then all the way back.
      const int burst = std::uniform_int_distribution<int>(10, 60)(random);
      for (int i = 0; i < burst && !HasFatalFailure(); ++i, ++operations) {
        const std::string step = "seed " + std::to_string(seed) + " operation " + std::to_string(operations);
        RecordedOperation(std::uniform_int_distribution<int>(0, 4)(random));
        ExpectConsistent(step);
      }
      while (EditorHistory::current > 0) EditorHistory::Undo();
      ExpectConsistent("undone");
      EXPECT_EQ(SceneToText(*currentScene), startText) << "seed " << seed << " round " << round;
      while (EditorHistory::current < EditorHistory::last) EditorHistory::Redo();
      ExpectConsistent("redone");
      // Moves and the clipboard mixed with recorded edits, then a save and a reload.
      for (int i = 0; i < 40 && !HasFatalFailure(); ++i, ++operations) {
        const std::string step = "seed " + std::to_string(seed) + " operation " + std::to_string(operations);
        const int family = std::uniform_int_distribution<int>(0, 5)(random);
        if (family < 3) TreeOperation(std::uniform_int_distribution<int>(0, 7)(random));
        else if (family < 5) RecordedOperation(std::uniform_int_distribution<int>(0, 4)(random));
        else BrowserOperation();
        ExpectConsistent(step);
      }
      // Every one of them undoes: back to the text the scene had when loaded, and forward again.
      while (EditorHistory::current < EditorHistory::last) EditorHistory::Redo();
      const std::string edited = SceneToText(*currentScene);
      while (EditorHistory::current > 0) EditorHistory::Undo();
      ExpectConsistent("undone after the tree operations");
      EXPECT_EQ(SceneToText(*currentScene), startText) << "seed " << seed << " round " << round << " (tree)";
      while (EditorHistory::current < EditorHistory::last) EditorHistory::Redo();
      ExpectConsistent("redone after the tree operations");
      EXPECT_EQ(SceneToText(*currentScene), edited) << "seed " << seed << " round " << round << " (redone)";
      RestoreTheTrash("seed " + std::to_string(seed) + " round " + std::to_string(round));
      SaveAndReload("seed " + std::to_string(seed) + " round " + std::to_string(round));
      ExpectConsistent("reloaded");
      // What the last scene left on the clipboard pastes into this one, as one more entry.
      if (!EditorClipboard.empty()) {
        SelectOnly(Any(true));
        PasteClipboard();
        ExpectConsistent("pasted from the scene before");
        while (EditorHistory::current > 0) EditorHistory::Undo();
        EXPECT_EQ(SceneToText(*currentScene), startText) << "seed " << seed << " round " << round << " (pasted across)";
        while (EditorHistory::current < EditorHistory::last) EditorHistory::Redo();
        ExpectConsistent("pasted again");
      }
    }
    EXPECT_GT(operations, 1000);
    EXPECT_GT(prefabsDropped, 10);
  }
}

}  // namespace
