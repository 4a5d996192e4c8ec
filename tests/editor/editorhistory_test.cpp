#include "editor/editorhistory.h"

#include <gtest/gtest.h>

#include "editor/editorselection.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"

namespace {

// A small tree: root with children a and b; the history starts with its default entry as the
// editor's init leaves it.
class EditorHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = new GameObject("Root");
    a = new GameObject("A", {10.0f, 0.0f});
    b = new GameObject("B", {20.0f, 0.0f});
    root->transform.AddChild(a);
    root->transform.AddChild(b);
    EditorHistory::Push(new EditorHistoryInfo());
  }
  void TearDown() override {
    SetInspectorTarget(nullptr);
    EditorSelection::Clear();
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
  RecordSelectionTransform(a);  // entry 1: where it was when selected
  RecordSelectionTransform(a);  // a second click on the same object records nothing
  EXPECT_EQ(EditorHistory::last, 1);
  a->transform.SetPosition(50.0f, 5.0f);
  RecordTransform(&a->transform);  // entry 2: after the drag
  EditorHistory::Undo();
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 10.0f);
  EXPECT_EQ(EditorSelection::primary, a);
  EXPECT_EQ(InspectorTitle, "Inspector (GameObject)");
  EditorHistory::Redo();
  EXPECT_FLOAT_EQ(a->transform.globalPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(a->transform.globalPosition.y, 5.0f);
  // Undo stops at the default entry, redo at the newest.
  for (int i = 0; i < 5; ++i) EditorHistory::Undo();
  EXPECT_EQ(EditorHistory::current, 0);
  for (int i = 0; i < 5; ++i) EditorHistory::Redo();
  EXPECT_EQ(EditorHistory::current, 2);
}

TEST_F(EditorHistoryTest, DeletedObjectsComeBackAsLastChildrenAndGoAgainOnRedo) {
  EditorSelection::Select(a);
  EditorSelection::Select(b);  // without Ctrl the selection is replaced
  ASSERT_EQ(EditorSelection::objects.size(), 1u);
  EditorSelection::objects = {a, b};
  DeleteSelection();
  EXPECT_TRUE(root->transform.children.empty());
  EXPECT_FALSE(a->isActive);
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);
  EXPECT_EQ(EditorHistory::entries.back()->Describe(), "[Delete] 2");
  EditorHistory::Undo();
  ASSERT_EQ(root->transform.children.size(), 2u);
  EXPECT_TRUE(a->isActive);
  EXPECT_TRUE(PendingDeletionQueue.empty());
  EditorHistory::Redo();
  EXPECT_TRUE(root->transform.children.empty());
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);
}

TEST_F(EditorHistoryTest, AnUndoneCreationCannotBeRedoneAfterANewEntry) {
  EditorSelection::objects = {root};
  CreateEmptyGameObject();
  ASSERT_EQ(root->transform.children.size(), 3u);
  GameObject* created = root->transform.children.back()->owner;
  EXPECT_EQ(created->name, "GameObject");
  EXPECT_FALSE(created->isEditorObject);
  EditorHistory::Undo();
  EXPECT_EQ(root->transform.children.size(), 2u);
  RecordTransform(&a->transform);
  EditorHistory::Redo();
  EXPECT_EQ(root->transform.children.size(), 2u);  // the creation is gone from the history
  EXPECT_EQ(PendingDeletionQueue.size(), 1u);      // and its object waits for the editor's free
}

TEST_F(EditorHistoryTest, HistoryTextSplitsDoneAndUndoneEntries) {
  RecordTransform(&a->transform);
  RecordTransform(&b->transform);
  RecordTransform(&a->transform);
  EditorHistory::Undo();
  EXPECT_EQ(HistoryDoneText(), "[0] [Default]\n[1] [Transform] A\n[2] [Transform] B\n");
  EXPECT_EQ(HistoryRedoText(), "[3] [Transform] A\n");
}

TEST_F(EditorHistoryTest, DeletingTheRootParksNothing) {
  EditorSelection::objects = {root};
  DeleteSelection();
  EXPECT_TRUE(PendingDeletionQueue.empty());
  EXPECT_EQ(EditorHistory::last, 0);
  EXPECT_TRUE(root->isActive);
}

TEST_F(EditorHistoryTest, ClipboardPastesOnceAndCopiesInReverseOrder) {
  EditorSelection::objects = {a, b};
  CopySelection();
  EXPECT_FALSE(CanCopySelection());  // the selection equals the clipboard
  EditorSelection::objects = {a};
  PasteClipboard();
  ASSERT_EQ(a->transform.children.size(), 2u);
  EXPECT_EQ(a->transform.children[0]->owner->name, "B");
  EXPECT_EQ(a->transform.children[1]->owner->name, "A");
  EXPECT_NE(a->transform.children[1]->owner, a);
  PasteClipboard();  // the clipboard is empty after a paste
  EXPECT_EQ(a->transform.children.size(), 2u);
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
  EXPECT_EQ(a->transform.children[0]->owner, b);
  EXPECT_EQ(b->transform.children.size(), 1u);
}

}  // namespace
