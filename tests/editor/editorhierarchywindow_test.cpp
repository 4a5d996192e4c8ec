/*
 * Checks what drops in the hierarchy window do to the tree: onto an object, before its first
 * child, directly after a node, and from a prefab file. The drop tests put objects in
 * EditorSelection::objects, call one of the window's functions and compare the child names in
 * order. The last test runs inside a started game and compares a dropped copy of each loadable
 * prefab with its source, component by component.
 */
#include "support/cacheguard.h"
#include "editor/editorhierarchywindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"

namespace {

// root: a (with child a1), b, c
class HierarchyDrops : public ::testing::Test {
 protected:
  void SetUp() override {
    root = new GameObject("Root");
    // The slots are the fixture's own members, so the address tells which name to give.
    for (GameObject** slot : {&a, &b, &c}) {
      *slot = new GameObject(slot == &a ? "A" : slot == &b ? "B" : "C");
      root->transform.AddChild(*slot);
    }
    a1 = new GameObject("A1");
    a->transform.AddChild(a1);
  }
  void TearDown() override {
    // Selection, parked objects and history can all refer to objects of this tree, so they are
    // emptied before it is deleted.
    EditorSelection::Clear();
    DestroyPendingDeletions();
    EditorHistory::Clear();
    GameObject::DeleteTree(root);
  }
  // Child names in tree order, each followed by a space, so one string comparison checks both
  // membership and order.
  std::string Names(GameObject* parent) {
    std::string names;
    for (Transform* child : parent->transform.children) names += child->owner->name + " ";
    return names;
  }
  GameObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *a1 = nullptr;
};

TEST_F(HierarchyDrops, NothingMovesOntoItsOwnDescendant) {
  EditorSelection::objects = {a};
  ReparentSelectionOnto(a1);
  EXPECT_EQ(Names(root), "A B C ");
  InsertSelectionFirst(a);  // its own "##top" gap
  EXPECT_EQ(Names(root), "A B C ");
  // A refused drop must not leave a cut or copy under way.
  EXPECT_EQ(ClipboardMode, ClipboardIdle);
}

TEST_F(HierarchyDrops, ReparentAppendsAndInsertFirstReversesTheSelection) {
  EditorSelection::objects = {b, c};
  ReparentSelectionOnto(a1);
  EXPECT_EQ(Names(a1), "B C ");
  EXPECT_EQ(Names(root), "A ");
  // B and C are still selected. Each goes to the front in turn: B before A1, then C before B,
  // which gives C B A1.
  InsertSelectionFirst(a);
  EXPECT_EQ(Names(a), "C B A1 ");
}

TEST_F(HierarchyDrops, InsertAfterPutsTheSelectionDirectlyAfterTheNode) {
  EditorSelection::objects = {c, a};
  // A stands before B, so taking it out moves B from index 1 to 0. C and A must still land behind
  // B, not one place further on.
  InsertSelectionAfter(b, 1);  // b sits at index 1
  EXPECT_EQ(Names(root), "B C A ");
  EditorSelection::objects = {a1};
  // A1 comes from another parent, so B keeps index 0 and A1 lands at 1.
  InsertSelectionAfter(b, 0);
  EXPECT_EQ(Names(root), "B A1 C A ");
  InsertSelectionAfter(root, 0);  // the root has no parent: nothing
  EXPECT_EQ(Names(root), "B A1 C A ");
}

TEST_F(HierarchyDrops, PrefabDropsOfFilesWithoutObjectsAddNothing) {
  CacheGuard caches;  // the missing file is stored as a prefab without objects
  InstantiatePrefabUnder(a, "Resource Files\\Prefabs\\NoSuchPrefab.pfb");
  InstantiatePrefabFirst(a, "None");
  EXPECT_EQ(Names(a), "A1 ");
}

// Where a copy's tree differs from the prefab's: a component of another type name or text.
void CopyDifferences(const GameObject& stored, const GameObject& copy, const std::string& where,
                     std::vector<std::string>& problems) {
  // The names from the root down, so a reported problem tells which object it concerns.
  const std::string at = where + "/" + stored.name;
  // The loops below use the stored tree's counts to index the copy, so unequal counts have to end
  // the comparison here.
  if (stored.components.size() != copy.components.size() ||
      stored.transform.children.size() != copy.transform.children.size()) {
    problems.push_back(at + ": another number of components or children");
    return;
  }
  for (size_t i = 0; i < stored.components.size(); ++i) {
    Component* original = stored.components[i];
    Component* copied = copy.components[i];
    if (!original || !copied) continue;
    // Values are compared only when the type names agree, so one wrong component is reported once.
    if (copied->typeName != original->typeName)
      problems.push_back(at + ": " + original->typeName + " copied as \"" + copied->typeName + "\"");
    else if (copied->Serialize() != original->Serialize())
      problems.push_back(at + ": " + original->typeName + " copied with other values");
  }
  for (size_t i = 0; i < stored.transform.children.size(); ++i)
    CopyDifferences(*stored.transform.children[i]->owner, *copy.transform.children[i]->owner, at, problems);
}

// A prefab dropped into the scene (or copied and pasted) is the prefab: every component keeps
// its type name and its values, so the scene saves what the prefab holds.
TEST(PrefabDrops, EveryPrefabsCopyKeepsItsComponentsTypesAndValues) {
  gamerun::Reset();
  std::vector<std::string> problems;
  size_t prefabs = 0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    GameObject* holder = new GameObject("Holder");
    for (const auto& entry : std::filesystem::recursive_directory_iterator("Resource Files/Prefabs")) {
      if (entry.path().extension() != ".pfb") continue;
      std::string path = entry.path().string();
      // The directory walk gives forward slashes, while prefab paths are written with backslashes.
      std::replace(path.begin(), path.end(), '/', '\\');
      Prefab* prefab = GameObjectUtility::GetPrefab(path);
      if (!prefab || !prefab->root) continue;
      ++prefabs;
      InstantiatePrefabUnder(holder, path);
      if (holder->transform.children.empty()) continue;
      CopyDifferences(*prefab->root, *holder->transform.children.back()->owner, path, problems);
    }
    // History entries can point at the copies, so they go before the holder's tree.
    EditorHistory::Clear();
    GameObject::DeleteTree(holder);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  gamerun::Cleanup();
  // Without a lower bound the test would also pass if the walk found no prefabs.
  EXPECT_GE(prefabs, 80u);
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
