#include "support/cacheguard.h"
#include "editor/editorhierarchywindow.h"

#include <gtest/gtest.h>

#include "editor/editorhistory.h"
#include "editor/editorselection.h"
#include "objects/gameobject.h"

namespace {

// root: a (with child a1), b, c
class HierarchyDrops : public ::testing::Test {
 protected:
  void SetUp() override {
    root = new GameObject("Root");
    for (GameObject** slot : {&a, &b, &c}) {
      *slot = new GameObject(slot == &a ? "A" : slot == &b ? "B" : "C");
      root->transform.AddChild(*slot);
    }
    a1 = new GameObject("A1");
    a->transform.AddChild(a1);
  }
  void TearDown() override {
    EditorSelection::Clear();
    DestroyPendingDeletions();
    EditorHistory::Clear();
    GameObject::DeleteTree(root);
  }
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
  EXPECT_EQ(ClipboardMode, ClipboardIdle);
}

TEST_F(HierarchyDrops, ReparentAppendsAndInsertFirstReversesTheSelection) {
  EditorSelection::objects = {b, c};
  ReparentSelectionOnto(a1);
  EXPECT_EQ(Names(a1), "B C ");
  EXPECT_EQ(Names(root), "A ");
  InsertSelectionFirst(a);
  EXPECT_EQ(Names(a), "C B A1 ");
}

TEST_F(HierarchyDrops, InsertAfterPutsTheSelectionDirectlyAfterTheNode) {
  EditorSelection::objects = {c, a};
  InsertSelectionAfter(b, 1);  // b sits at index 1
  EXPECT_EQ(Names(root), "B C A ");
  EditorSelection::objects = {a1};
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

}  // namespace
