// Thousands of seeded random editor operations on one scene; after each the tree must hold
// together, and undoing back to the start of the history must give the scene's text back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "editor/editorhierarchywindow.h"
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
  }
  void TearDown() override {
    FreeLikeTheEditor();
  }

  void FreeLikeTheEditor() {
    EditorSelection::Clear();
    SetInspectorTarget(nullptr);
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
  void Reload(Scene* scene) {
    FreeLikeTheEditor();
    ASSERT_NE(scene, nullptr);
    // Every object of the scene before is gone, each once: only the new scene's are alive.
    std::unordered_set<GameObject*> alive;
    std::function<void(GameObject*)> count = [&](GameObject* object) {
      alive.insert(object);
      for (Transform* child : object->transform.children) count(child->owner);
    };
    count(scene->root);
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
      default: SelectSome(); InsertSelectionFirst(Any(true)); break;
    }
  }
  void SaveAndReload(const std::string& step) {
    SCOPED_TRACE(step);
    const std::string text = SceneToText(*currentScene);
    ASSERT_TRUE(SaveScene(currentScene)) << step;
    Scene* reloaded = ImportScene(path);
    ASSERT_NE(reloaded, nullptr) << step;
    EXPECT_EQ(SceneToText(*reloaded), text) << step << ": the file does not give the scene back";
    Reload(reloaded);
  }

  std::string folder, path, startText;
  size_t liveBefore = 0;
  std::vector<GameObject*> objects;
  std::mt19937 random;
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
        std::uniform_int_distribution<int>(0, 1)(random) ? TreeOperation(std::uniform_int_distribution<int>(0, 6)(random))
                                                          : RecordedOperation(std::uniform_int_distribution<int>(0, 4)(random));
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
      SaveAndReload("seed " + std::to_string(seed) + " round " + std::to_string(round));
      ExpectConsistent("reloaded");
    }
    EXPECT_GT(operations, 1000);
  }
}

}  // namespace
