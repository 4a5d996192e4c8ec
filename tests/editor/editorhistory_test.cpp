/*
 * Checks the editor's undo history against the operations that feed it: moves, deletions,
 * creations, cut, copy, paste, reparenting, inspector edits and duplicates. EditorHistory::current
 * is the entry the editor stands at and last is the newest; entry 0 is a default that undo stops
 * at, and a new entry replaces those that could still be redone. Objects taken off the tree are
 * parked or kept on the clipboard, so undo can bring back the very same pointers. The first
 * fixture checks tree order and values, the second counts component destructors to see that each
 * object is freed once.
 */
#include "editor/editorhistory.h"

#include <gtest/gtest.h>

#include "editor/editorhierarchywindow.h"
#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"

#include <functional>
#include <map>
#include <string>

namespace {

// A small tree: root with children a and b; the history starts with its default entry as the
// editor's init leaves it.
class EditorHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorHistory::Clear();  // whatever an earlier test left
    root = new GameObject("Root");
    a = new GameObject("A", {10.0f, 0.0f});
    b = new GameObject("B", {20.0f, 0.0f});
    root->transform.AddChild(a);
    root->transform.AddChild(b);
    EditorHistory::Push(new EditorHistoryInfo());
  }
  void TearDown() override {
    // Everything that can point into the tree is emptied before the tree itself is deleted.
    SetInspectorTarget(nullptr);
    EditorSelection::Clear();
    // Emptying the vector frees no objects; a test that leaves copies on it has to destroy them.
    EditorClipboard.clear();
    ClipboardMode = ClipboardIdle;
    DestroyPendingDeletions();
    EditorHistory::Clear();
    GameObject::DeleteTree(root);
  }
  GameObject* root = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

TEST_F(EditorHistoryTest, UndoReturnsASelectedAndDraggedObjectAndRedoMovesItAgain) {
  EditorHistory::Push(new EditorHistoryInfo());  // something to redo after the selection
  EditorHistory::Undo();
  RecordSelectionTransform(a);  // a selection notes where it is: no entry, the redo kept
  RecordSelectionTransform(a);
  // Undo stepped back from entry 1 to 0 and left the entry in place, so last is still 1. Had the
  // selection made an entry, current would have moved.
  EXPECT_EQ(EditorHistory::current, 0);
  EXPECT_EQ(EditorHistory::last, 1);
  RecordTransform(&a->transform);  // nothing moved: nothing recorded
  EXPECT_EQ(EditorHistory::last, 1);
  a->transform.SetPosition(50.0f, 5.0f);
  RecordTransform(&a->transform);  // entry 1: the drag, from where it was noted
  // Still 1: the drag takes the place of the undone entry instead of becoming entry 2.
  EXPECT_EQ(EditorHistory::last, 1);
  EditorHistory::Undo();
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 10.0f);
  // Undo also selects the object it moved and turns the inspector to it.
  EXPECT_EQ(EditorSelection::primary, a);
  EXPECT_EQ(InspectorTitle, "Inspector (GameObject)");
  EditorHistory::Redo();
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(a->transform.globalPosition.y, 5.0f);
  // Undo stops at the default entry, redo at the newest.
  for (int i = 0; i < 5; ++i) EditorHistory::Undo();
  EXPECT_EQ(EditorHistory::current, 0);
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 10.0f);
  for (int i = 0; i < 5; ++i) EditorHistory::Redo();
  EXPECT_EQ(EditorHistory::current, 1);
}

TEST_F(EditorHistoryTest, DeletedObjectsComeBackAsLastChildrenAndGoAgainOnRedo) {
  EditorSelection::Select(a);
  EditorSelection::Select(b);  // without Ctrl the selection is replaced
  ASSERT_EQ(EditorSelection::objects.size(), 1u);
  EditorSelection::objects = {a, b};
  DeleteSelection();
  EXPECT_TRUE(root->transform.children.empty());
  EXPECT_FALSE(a->isActive);
  // One deletion parks one item, however many objects were selected; the entry's text below
  // carries the count of 2.
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);
  EXPECT_EQ(EditorHistory::entries.back()->Describe(), "[Delete] 2");
  EditorHistory::Undo();
  ASSERT_EQ(root->transform.children.size(), 2u);
  EXPECT_TRUE(a->isActive);
  // Undo has to take the item out of the queue as well, or the next free would destroy objects
  // that are back in the tree.
  EXPECT_TRUE(PendingDeletionQueue.empty());
  EditorHistory::Redo();
  EXPECT_TRUE(root->transform.children.empty());
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);
}

TEST_F(EditorHistoryTest, AnUndoneCreationCannotBeRedoneAfterANewEntry) {
  // The new object is created under the selected one, so it becomes the root's third child.
  EditorSelection::objects = {root};
  CreateEmptyGameObject();
  ASSERT_EQ(root->transform.children.size(), 3u);
  GameObject* created = root->transform.children.back()->owner;
  EXPECT_EQ(created->name, "GameObject");
  EXPECT_FALSE(created->isEditorObject);
  EditorHistory::Undo();
  EXPECT_EQ(root->transform.children.size(), 2u);
  // The note keeps the position before the move. RecordTransform compares against it, so it has to
  // come first.
  NoteTransform(&a->transform);
  a->transform.SetPosition(1.0f, 1.0f);
  RecordTransform(&a->transform);
  // The move took the place of the undone creation, so there is nothing left to redo.
  EditorHistory::Redo();
  EXPECT_EQ(root->transform.children.size(), 2u);  // the creation is gone from the history
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);      // and its object waits for the editor's free
}

TEST_F(EditorHistoryTest, HistoryTextSplitsDoneAndUndoneEntries) {
  // One complete move as the history sees it: note, change, record. Three of them make entries 1
  // to 3, and one undo leaves 0 to 2 done and 3 to redo.
  auto move = [](GameObject* object, float x) {
    NoteTransform(&object->transform);
    object->transform.SetPosition(x, 0.0f);
    RecordTransform(&object->transform);
  };
  move(a, 1.0f);
  move(b, 2.0f);
  move(a, 3.0f);
  EditorHistory::Undo();
  EXPECT_EQ(HistoryDoneText(), "[0] [Default]\n[1] [Transform] A\n[2] [Transform] B\n");
  EXPECT_EQ(HistoryRedoText(), "[3] [Transform] A\n");
}

// The root cannot be deleted: the call leaves the queue, the history and the object as they were.
TEST_F(EditorHistoryTest, DeletingTheRootParksNothing) {
  EditorSelection::objects = {root};
  DeleteSelection();
  EXPECT_TRUE(PendingDeletionQueue.empty());
  EXPECT_EQ(EditorHistory::last, 0);
  EXPECT_TRUE(root->isActive);
}

TEST_F(EditorHistoryTest, ACopyPastesAgainAndAgainInReverseOrder) {
  EditorSelection::objects = {a, b};
  CopySelection();
  // The target is itself one of the copied objects, so the copies land under their own original.
  EditorSelection::objects = {a};
  PasteClipboard();
  ASSERT_EQ(a->transform.children.size(), 2u);
  // A was selected first, yet B comes first: the paste reverses the order of the selection.
  EXPECT_EQ(a->transform.children[0]->owner->name, "B");
  EXPECT_EQ(a->transform.children[1]->owner->name, "A");
  EXPECT_NE(a->transform.children[1]->owner, a);
  PasteClipboard();  // the copy stays on the clipboard
  EXPECT_EQ(a->transform.children.size(), 4u);
  EditorHistory::Undo();  // each paste is one entry
  EXPECT_EQ(a->transform.children.size(), 2u);
  EditorHistory::Undo();
  EXPECT_TRUE(a->transform.children.empty());
  // The clipboard's copies are separate from the pasted ones and hang in no tree, so no other
  // clean-up here reaches them.
  for (GameObject* copy : EditorClipboard) GameObject::Destroy(copy);
}

TEST_F(EditorHistoryTest, CutObjectsLeaveTheTreeAndComeBackUnderTheTarget) {
  auto* child = new GameObject("Child");
  b->transform.AddChild(child);
  EditorSelection::objects = {b};
  CutSelection();
  EXPECT_EQ(root->transform.children.size(), 1u);
  EXPECT_TRUE(EditorSelection::objects.empty());
  EditorSelection::objects = {a};
  PasteClipboard();
  ASSERT_EQ(a->transform.children.size(), 1u);
  // A cut moves the object itself, so the pointer is the same one; a copy would give another
  // object.
  EXPECT_EQ(a->transform.children[0]->owner, b);
  // The child was not selected; it travels along with its parent.
  EXPECT_EQ(b->transform.children.size(), 1u);
}

TEST_F(EditorHistoryTest, TwoCutsUndoBothBackInPlaceAndAPastedCutUndoesToTheClipboard) {
  auto* c = new GameObject("C");
  root->transform.AddChild(c);
  EditorSelection::objects = {b};
  CutSelection();
  EditorSelection::objects = {a};
  CutSelection();
  EXPECT_EQ(root->transform.children.size(), 1u);
  // The last cut is undone first, so each stored place fits again: from C alone, A returns to
  // index 0, which gives A C, then B to index 1, which gives A B C.
  EditorHistory::Undo();
  EditorHistory::Undo();
  ASSERT_EQ(root->transform.children.size(), 3u);  // both back, each where it stood
  EXPECT_EQ(root->transform.children[0]->owner, a);
  EXPECT_EQ(root->transform.children[1]->owner, b);
  EXPECT_TRUE(EditorClipboard.empty());
  EXPECT_TRUE(PendingDeletionQueue.empty());
  EditorHistory::Redo();  // B cut again: on the clipboard
  ASSERT_EQ(EditorClipboard, std::vector<GameObject*>{b});
  EditorSelection::objects = {c};
  // The paste becomes entry 2 and ends the chance to redo the cut of A.
  PasteClipboard();
  ASSERT_EQ(c->transform.children.size(), 1u);
  EditorHistory::Undo();  // the paste: B off the tree, on the clipboard again
  EXPECT_TRUE(c->transform.children.empty());
  EXPECT_EQ(EditorClipboard, std::vector<GameObject*>{b});
  EXPECT_EQ(ClipboardMode, ClipboardCut);
  EditorHistory::Undo();  // the cut
  EXPECT_EQ(root->transform.children[1]->owner, b);
  // A deletion of the middle one comes back in the middle.
  EditorSelection::objects = {b};
  DeleteSelection();
  EditorHistory::Undo();
  ASSERT_EQ(root->transform.children.size(), 3u);
  EXPECT_EQ(root->transform.children[1]->owner, b);
  // The undone cut and paste are gone: the deletion took their place as entry 1.
  EXPECT_EQ(HistoryRedoText(), "[1] [Delete] 1\n");
}

TEST_F(EditorHistoryTest, ReparentsAndReordersUndoToWhereTheObjectsStood) {
  EditorSelection::objects = {b};
  ReparentSelectionOnto(a);
  ASSERT_EQ(a->transform.children.size(), 1u);
  // Reparenting keeps the place in the world: B stays at 20 although its new parent stands at 10.
  EXPECT_FLOAT_EQ(b->transform.globalPosition.x, 20.0f);
  // B is still selected, so this takes it out of A and puts it before A under the root.
  InsertSelectionFirst(root);
  EXPECT_EQ(root->transform.children[0]->owner, b);
  EditorHistory::Undo();
  // The first undo reverses only the reorder, so B is under A again; the second brings it back to
  // the root at index 1.
  EXPECT_EQ(b->transform.parent, &a->transform);
  EditorHistory::Undo();
  ASSERT_EQ(root->transform.children.size(), 2u);
  EXPECT_EQ(root->transform.children[1]->owner, b);
  EXPECT_FLOAT_EQ(b->transform.globalPosition.x, 20.0f);
  EXPECT_EQ(EditorHistory::current, 0);
}

TEST_F(EditorHistoryTest, AnInspectorEditIsOneEntryThatUndoesEveryField) {
  // The note holds the object's fields before the edit; RecordObjectEdit finds the changes by
  // comparing with it.
  RecordSelectionTransform(a);  // selecting notes the object
  a->name = "Renamed";
  a->layerID = 7;
  a->transform.SetPosition(293.0f, 4.0f);
  RecordObjectEdit(a);
  RecordObjectEdit(a);  // nothing more changed
  // Name, layer and position changed together and still make a single entry.
  ASSERT_EQ(EditorHistory::last, 1);
  EditorHistory::Undo();
  EXPECT_EQ(a->name, "A");
  EXPECT_EQ(a->layerID, 0);
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 10.0f);
  EditorHistory::Redo();
  EXPECT_EQ(a->name, "Renamed");
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 293.0f);
}

TEST_F(EditorHistoryTest, DuplicatePutsACopyAfterEachSelectedObjectAndUndoesInOneStep) {
  EditorSelection::objects = {a};
  DuplicateSelection();
  ASSERT_EQ(root->transform.children.size(), 3u);
  // Index 1 is directly after A and before B, not at the end of the list.
  GameObject* copy = root->transform.children[1]->owner;
  EXPECT_NE(copy, a);
  EXPECT_EQ(copy->name, "A");
  EXPECT_EQ(EditorSelection::objects, std::vector<GameObject*>{copy});
  EditorHistory::Undo();
  EXPECT_EQ(root->transform.children.size(), 2u);
  EditorHistory::Redo();
  // Redo puts back the same copy; a newly made one would leave later entries pointing at another
  // object.
  EXPECT_EQ(root->transform.children[1]->owner, copy);
}

// Counts how often each object's components are deleted: once per object is the only right answer.
std::map<std::string, int> deletions;

// Counts its own destruction under its name. A clone gets the name with an apostrophe added, so
// freeing a copy shows up as a separate key and cannot pass for freeing the original.
class DeletionCounter : public Component {
 public:
  explicit DeletionCounter(std::string name) : name_(std::move(name)) {}
  ~DeletionCounter() override { ++deletions[name_]; }
  Component* Clone() override { return new DeletionCounter(name_ + "'"); }

 private:
  std::string name_;
};

// The counter needs a name when it is built, so it is attached and added to the list by hand. From
// then on it is deleted together with its object.
GameObject* Counted(const std::string& name, GameObject* parent) {
  auto* object = new GameObject(name);
  auto* counter = new DeletionCounter(name);
  counter->Attach(object, "class DeletionCounter");
  object->components.push_back(counter);
  parent->transform.AddChild(object);
  return object;
}

// Edits on a scene as the editor holds it, then what leaving the editor frees.
class EditorFreeTest : public ::testing::Test {
 public:
  // Also called by hand for each case below, so it starts the counts afresh and builds a complete
  // new scene: A with Child under it, and B.
  void SetUp() override {
    deletions.clear();
    auto* root = new GameObject("Root");
    currentScene = new Scene("Resource Files\\Scenes\\Counted.scn", root);
    a = Counted("A", root);
    b = Counted("B", root);
    child = Counted("Child", a);
    EditorHistory::Push(new EditorHistoryInfo());
  }
  // Only drops pointers and frees no object. The scene is freed by FreeLikeTheEditor, which each
  // test calls itself before it ends.
  void TearDown() override {
    EditorSelection::Clear();
    EditorClipboard.clear();
    ClipboardMode = ClipboardIdle;
    SetInspectorTarget(nullptr);
  }
  // The order of the editor's free: parked objects, history, then the scene.
  void FreeLikeTheEditor() {
    // Selection and inspector point at objects that are about to be freed, so they let go first.
    EditorSelection::Clear();
    SetInspectorTarget(nullptr);
    DestroyPendingDeletions();
    EditorHistory::Clear();
    delete currentScene;
    currentScene = nullptr;
  }
  // Clears first, so the result is one object even if Select would add to the selection.
  void SelectOnly(GameObject* object) {
    EditorSelection::Clear();
    EditorSelection::Select(object);
  }
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* child = nullptr;
};

// Each case edits a fresh scene, frees everything as the editor does and then compares the counts.
// The cases bring an object within reach of two owners, such as the scene and the queue, or leave
// it with none.
TEST_F(EditorFreeTest, EveryObjectIsFreedOnceWhateverTheOrderOfDeletionsUndosAndRedos) {
  struct Case {
    const char* name;
    std::function<void(EditorFreeTest&)> edit;
  };
  const std::vector<Case> cases = {
      {"undo a creation made after a deletion, then the deletion",
       [](EditorFreeTest& t) {
         t.SelectOnly(t.b);
         DeleteSelection();
         t.SelectOnly(t.a);
         CreateEmptyGameObject();
         EditorHistory::Undo();  // parks the new object
         EditorHistory::Undo();  // B comes back into the scene
       }},
      {"redo a deletion while its object is still selected, then delete again",
       [](EditorFreeTest& t) {
         t.SelectOnly(t.a);
         RecordSelectionTransform(t.a);
         DeleteSelection();
         EditorHistory::Undo();  // A back and selected again
         EditorHistory::Redo();  // A parked
         // A is already parked. Parking it a second time would free it twice.
         DeleteSelection();
       }},
      {"undo a creation while the created object is selected, then delete",
       [](EditorFreeTest& t) {
         t.SelectOnly(t.a);
         CreateEmptyGameObject();
         EditorHistory::Undo();
         // The undo has parked the created object, so a deletion that still finds it selected must
         // not park it again.
         DeleteSelection();
       }},
      {"delete a child, then its parent",
       [](EditorFreeTest& t) {
         t.SelectOnly(t.child);
         DeleteSelection();
         t.SelectOnly(t.a);
         // Child was parked by itself before. If it also still hung under A, it would be freed
         // once from the queue and once with its parent.
         DeleteSelection();
       }},
      {"delete a parent together with its child",
       [](EditorFreeTest& t) {
         // Both are selected although freeing A already takes Child along, so Child must not be
         // freed on its own as well. Undo and redo then repeat the parking.
         EditorSelection::objects = {t.child, t.a};
         DeleteSelection();
         EditorHistory::Undo();
         EditorHistory::Redo();
       }},
      {"cut, then cut something else",
       [](EditorFreeTest& t) {
         t.SelectOnly(t.a);
         CutSelection();
         t.SelectOnly(t.b);
         // B takes A's place on the clipboard. A is then in neither the scene nor the clipboard
         // and still has to be freed once, with its Child.
         CutSelection();
         t.SelectOnly(currentScene->root);
         // B returns to the scene and is freed with it.
         PasteClipboard();
       }},
  };
  FreeLikeTheEditor();  // each case starts on a fresh scene of its own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.edit(*this);
    // Empties the clipboard and the selection while their objects still exist; the next call then
    // frees those objects.
    TearDown();
    FreeLikeTheEditor();
    // The whole map is compared: a 2 means freed twice, a missing name means not freed, and a name
    // with an apostrophe means that a copy was made. Objects from CreateEmptyGameObject carry no
    // counter and do not appear.
    EXPECT_EQ(deletions, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"Child", 1}}));
  }
  SetUp();  // the fixture's own scene for its tear-down
  FreeLikeTheEditor();
}

TEST_F(EditorFreeTest, UndoPutsDeletedObjectsBackInTheirPlaceWithTheirOwnFlags) {
  // B is switched off before the deletion, so an undo that simply activated whatever it brings
  // back would be caught.
  b->isActiveSelf = b->isActive = false;
  EditorSelection::objects = {a, b};
  DeleteSelection();
  EditorHistory::Undo();
  const auto& children = currentScene->root->transform.children;
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->owner, a);
  EXPECT_EQ(children[1]->owner, b);
  EXPECT_TRUE(a->isActive);
  // Child was not selected, but has to become active again along with A.
  EXPECT_TRUE(child->isActive);
  EXPECT_FALSE(b->isActiveSelf);
  // Has to stay last: it deletes the scene that the children reference above looks into.
  FreeLikeTheEditor();
}

TEST_F(EditorFreeTest, ANewSingleSelectionBecomesPrimary) {
  SelectFromHierarchy(a, false);
  EXPECT_EQ(EditorSelection::primary, a);
  SelectFromHierarchy(b, false);  // without Ctrl: the inspector follows the new object
  EXPECT_EQ(EditorSelection::primary, b);
  EXPECT_EQ(EditorSelection::objects, std::vector<GameObject*>{b});
  // With Ctrl, too, the object clicked last becomes primary.
  SelectFromHierarchy(currentScene->root, true);
  EXPECT_EQ(EditorSelection::primary, currentScene->root);
  FreeLikeTheEditor();
}

}  // namespace
