#include "editor/inspectorwindow.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "components/renderer.h"
#include "editor/editorhistory.h"
#include "editor/inspectorobject.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"

namespace {

class InspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  void TearDown() override {
    SetInspectorTarget(nullptr);
    ImGui::DestroyContext();
  }
  void Frame(GameObject* object) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    GameObjectInspector::Draw(object);
    ImGui::End();
    ImGui::Render();
  }
};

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
