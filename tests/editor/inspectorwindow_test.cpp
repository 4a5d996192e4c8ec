#include "editor/inspectorwindow.h"

#include <gtest/gtest.h>

#include "support/headlessimgui.h"
#include <imgui.h>
#include <imgui_internal.h>

#include "components/renderer.h"
#include "editor/editorhistory.h"
#include "editor/inspectorobject.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "physics/rigidbody2d.h"

namespace {

class InspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateHeadlessImGuiContext();
  }
  void TearDown() override {
    SetInspectorTarget(nullptr);
    EditorHistory::Clear();  // the edits the tests made
    ImGui::DestroyContext();
  }
  void Frame(GameObject* object) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    GameObjectInspector::Draw(object);
    ImGui::End();
    ImGui::Render();
  }
  // One frame with the left button as given, the pointer at the point.
  void PointerFrame(GameObject* object, ImVec2 at, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    io.MouseDown[0] = down;
    Frame(object);
  }
  // Where the inspector draws the item of that id: the pointer is walked down the window until
  // ImGui reports the item hovered (ImGui keeps no rectangle per item).
  ImVec2 FindItem(GameObject* object, const char* id) {
    Frame(object);
    ImGuiWindow* window = ImGui::FindWindowByName("Inspector");
    const ImGuiID wanted = ImHashStr(id, 0, window->ID);
    for (float y = window->Pos.y; y < window->Pos.y + window->Size.y; y += 3.0f)
      for (float x = window->Pos.x + 10.0f; x < window->Pos.x + window->Size.x; x += 20.0f) {
        PointerFrame(object, ImVec2(x, y), false);
        if (ImGui::GetCurrentContext()->HoveredIdPreviousFrame == wanted) return ImVec2(x, y);
      }
    return ImVec2(-1.0f, -1.0f);
  }
};

// A double click on a drag field turns it into a text box: what is typed is the value.
TEST_F(InspectorTest, ADoubleClickOnADragFieldTypesAValue) {
  auto* object = new GameObject("Body");
  RigidBody2D* body = object->AddComponent<RigidBody2D>();
  ASSERT_NE(body, nullptr);
  body->mass = 1.0f;
  const ImVec2 at = FindItem(object, "##class RigidBody2DMass");
  ASSERT_GE(at.x, 0.0f);
  for (bool down : {true, false, true, false}) PointerFrame(object, at, down);
  ImGuiIO& io = ImGui::GetIO();
  io.AddInputCharactersUTF8("2.5");
  Frame(object);
  io.KeyMap[ImGuiKey_Enter] = 13;
  io.KeysDown[13] = true;
  Frame(object);
  io.KeysDown[13] = false;
  Frame(object);
  EXPECT_FLOAT_EQ(body->mass, 2.5f);
  GameObject::DeleteTree(object);
}

// A drag on a transform field is one history entry when ImGui's active item ends, with no
// change in the key arrays at all (a low frame rate leaves the release between two frames).
TEST_F(InspectorTest, ADragEndedWithoutAKeyArrayChangeIsRecorded) {
  auto* object = new GameObject("Moved");
  EditorHistory::Push(new EditorHistoryInfo());
  RecordSelectionTransform(object);
  const ImVec2 at = FindItem(object, "##PositionValueX");
  ASSERT_GE(at.x, 0.0f);
  const size_t before = EditorHistory::entries.size();
  PointerFrame(object, at, true);
  for (int i = 1; i <= 5; ++i) PointerFrame(object, ImVec2(at.x + 10.0f * i, at.y), true);
  const float moved = object->transform.localPosition.x;
  PointerFrame(object, ImVec2(at.x + 50.0f, at.y), false);
  Frame(object);
  EXPECT_NE(moved, 0.0f);
  EXPECT_EQ(EditorHistory::entries.size(), before + 1);
  EditorHistory::Undo();
  EXPECT_FLOAT_EQ(object->transform.localPosition.x, 0.0f);
  EditorHistory::Clear();
  GameObject::DeleteTree(object);
}

// A row drawn from a component's field list is an edit like any other: a drag is one history
// entry, undone in one step.
TEST_F(InspectorTest, AFieldListRowEditIsOneHistoryEntry) {
  auto* object = new GameObject("Respawn");
  Checkpoint* checkpoint = object->AddComponent<Checkpoint>();
  ASSERT_NE(checkpoint, nullptr);
  checkpoint->floatDistance_ = 1.0f;
  EditorHistory::Push(new EditorHistoryInfo());
  NoteObject(object);
  const ImVec2 at = FindItem(object, "##class CheckpointFloat distance");
  ASSERT_GE(at.x, 0.0f);
  const size_t before = EditorHistory::entries.size();
  PointerFrame(object, at, true);
  for (int i = 1; i <= 5; ++i) PointerFrame(object, ImVec2(at.x + 10.0f * i, at.y), true);
  PointerFrame(object, ImVec2(at.x + 50.0f, at.y), false);
  Frame(object);
  EXPECT_GT(checkpoint->floatDistance_, 1.0f);
  EXPECT_EQ(EditorHistory::entries.size(), before + 1);
  EditorHistory::Undo();
  EXPECT_FLOAT_EQ(checkpoint->floatDistance_, 1.0f);
  EditorHistory::Clear();
  GameObject::DeleteTree(object);
}

TEST_F(InspectorTest, LongNamesAreCutAndComponentsDrawUnderTheirOwnSuffix) {
  // Heap objects: components go with DeleteTree, which also takes the renderer out of its layer.
  auto* object = new GameObject(std::string(60, 'n'));
  object->AddComponent<Renderer>();
  Frame(object);
  EXPECT_EQ(object->name.size(), 49u);
  GameObject::DeleteTree(object);
  EXPECT_TRUE(inspectorIdSuffix.empty());  // emptied after each component
  EXPECT_EQ(ComponentHeaderText("class Animator"), "Animator");
}

TEST_F(InspectorTest, DeleteCallbackRemovesThePendingComponentOnly) {
  auto* object = new GameObject("Target");
  Renderer* renderer = object->AddComponent<Renderer>();
  ASSERT_NE(renderer, nullptr);
  DeleteComponentCallback();  // nothing pending: nothing happens
  EXPECT_EQ(object->components.size(), 1u);
  pendingComponentDeletion = renderer;
  DeleteComponentCallback();
  EXPECT_TRUE(object->components.empty());
  EXPECT_EQ(pendingComponentDeletion, nullptr);
  Frame(object);
  GameObject::DeleteTree(object);
}

}  // namespace
