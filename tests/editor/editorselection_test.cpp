// The editor's selection never names a deleted object.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editorselection.h"
#include "objects/gameobject.h"

namespace {

bool Selected(const GameObject* object) {
  return std::find(EditorSelection::objects.begin(), EditorSelection::objects.end(), object) !=
         EditorSelection::objects.end();
}

// A selected object, or a selected child of a tree, deleted by any path leaves the selection (a
// later Clear wrote into the freed object); the objects still alive stay selected.
TEST(EditorSelectionTest, ADeletedObjectLeavesTheSelection) {
  struct Case {
    const char* name;
    bool selectChildOnly;
  };
  for (const Case& c : {Case{"the selected object itself", false}, Case{"a selected child of the deleted tree", true}}) {
    SCOPED_TRACE(c.name);
    auto* kept = new GameObject("Kept");
    auto* parent = new GameObject("Parent");
    auto* child = new GameObject("Child");
    parent->transform.AddChild(child);
    EditorSelection::objects = {kept, c.selectChildOnly ? child : parent};
    EditorSelection::primary = EditorSelection::objects.back();
    const GameObject* deletedSelection = EditorSelection::primary;
    GameObject::DeleteTree(parent);
    EXPECT_FALSE(Selected(deletedSelection));
    EXPECT_EQ(EditorSelection::primary, nullptr);
    EXPECT_TRUE(Selected(kept));
    EditorSelection::Clear();
    GameObject::DeleteTree(kept);
  }
}

}  // namespace
