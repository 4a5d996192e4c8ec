/*
 * Drives the inspector's edit widgets through complete ImGui frames and checks their return
 * values, ids and effect on the edited value. A test sets the id suffix, draws through Frame and
 * places mouse or keyboard input between frames, since ImGui takes input in at NewFrame. Clicks
 * are aimed with the item rectangle measured in an earlier frame. The suffix and guiItemActive are
 * globals, so SetUp resets them for each test.
 */
#include "objects/inspectorwidgets.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // GetItemID

#include <functional>

#include "support/headlessimgui.h"

namespace {

// A headless ImGui context: no window, no GL; frames are built and thrown away.
class InspectorWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateHeadlessImGuiContext();
    inspectorIdSuffix.clear();
    guiItemActive = false;
  }
  void TearDown() override {
    ImGui::DestroyContext();
    inspectorIdSuffix.clear();
  }

  // Runs one frame with the body drawn inside a window at a fixed place.
  void Frame(const std::function<void()>& body) {
    ImGui::NewFrame();
    // The fixed place keeps a rectangle measured in one frame valid for the mouse in the next.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(800, 600));
    ImGui::Begin("Inspector");
    body();
    ImGui::End();
    ImGui::Render();
  }

  // Only stores the state, so call it before the Frame that should react to it.
  void MouseAt(ImVec2 position, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = position;
    io.MouseDown[0] = down;
  }
};

ImVec2 Centre(ImVec2 min, ImVec2 max) {
  return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
}

// With an empty suffix each widget returns false before it lays anything out, which the unmoved
// cursor shows.
TEST_F(InspectorWidgets, DrawNothingWithoutASuffix) {
  bool flag = false;
  int i = 0;
  float f = 0;
  std::string s = "text";
  std::vector<std::string> list{"a"};
  Frame([&] {
    ImVec2 before = ImGui::GetCursorPos();
    EXPECT_FALSE(InspectBool("Flag", flag));
    EXPECT_FALSE(InspectInt("Int", i));
    EXPECT_FALSE(InspectFloat("Float", f, 2));
    EXPECT_FALSE(InspectString("Text", s, 3));
    EXPECT_FALSE(InspectStringList("List", list));
    ImVec2 after = ImGui::GetCursorPos();
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
  });
}

TEST_F(InspectorWidgets, SameLabelInTwoComponentsGetsTwoIds) {
  float a = 0, b = 0;
  ImGuiID first = 0, second = 0;
  Frame([&] {
    // ImGui hashes the text after "##" into the id without showing it, so the component's name
    // keeps equal labels apart.
    SetInspectorIdSuffix("class Renderer");
    InspectFloat("Colour", a);
    // GetItemID refers to the last item drawn, so it has to follow its widget directly.
    first = ImGui::GetItemID();
    SetInspectorIdSuffix("class FontRenderer");
    InspectFloat("Colour", b);
    second = ImGui::GetItemID();
  });
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(inspectorIdSuffix, "##class FontRenderer");
}

TEST_F(InspectorWidgets, CheckboxClickChangesAndReports) {
  SetInspectorIdSuffix("class Test");
  bool flag = false;
  ImVec2 min, max;
  Frame([&] {
    EXPECT_FALSE(InspectBool("Visible", flag));
    min = ImGui::GetItemRectMin();
    max = ImGui::GetItemRectMax();
  });
  // A checkbox toggles on release over the item, so the press and the release each need a frame
  // and the result comes from the second.
  MouseAt(Centre(min, max), true);
  Frame([&] { InspectBool("Visible", flag); });
  MouseAt(Centre(min, max), false);
  bool changed = false;
  Frame([&] { changed = InspectBool("Visible", flag); });
  EXPECT_TRUE(changed);
  EXPECT_TRUE(flag);
}

TEST_F(InspectorWidgets, DragKeepsItemActiveFlagWhileHeld) {
  SetInspectorIdSuffix("class Test");
  float value = 1.0f;
  ImVec2 min, max;
  Frame([&] {
    InspectFloat("Speed", value);
    min = ImGui::GetItemRectMin();
    max = ImGui::GetItemRectMax();
  });
  ImVec2 centre = Centre(min, max);
  bool changed = false;
  MouseAt(centre, true);
  Frame([&] { InspectFloat("Speed", value); });
  for (int step = 1; step <= 3; ++step) {
    guiItemActive = false;  // the editor clears it before each frame
    // The mouse moves 20, 40 and then 60 pixels from the centre with the button held, and the
    // widget must raise the flag anew in each frame.
    MouseAt(ImVec2(centre.x + 20.0f * step, centre.y), true);
    Frame([&] { changed = InspectFloat("Speed", value) || changed; });
    EXPECT_TRUE(guiItemActive) << step;
  }
  EXPECT_TRUE(changed);
  EXPECT_GT(value, 1.0f);
  MouseAt(centre, false);
  // The release gets its own frame before the flag is cleared, so the last frame sees an idle
  // item.
  Frame([&] { InspectFloat("Speed", value); });
  guiItemActive = false;
  // Starts as true so that the check fails unless the widget really returns false.
  bool changedAfter = true;
  Frame([&] { changedAfter = InspectFloat("Speed", value); });
  EXPECT_FALSE(guiItemActive);
  EXPECT_FALSE(changedAfter);  // copied back, not changed
}

TEST_F(InspectorWidgets, TextFieldKeepsLongTextsWhole) {
  SetInspectorIdSuffix("class Text");
  // Texts that nobody edits must come back unshortened and unreported, both a very long one and
  // one with a line break.
  std::string longText(5000, 'x');
  std::string multiLine = "one\ntwo";
  Frame([&] {
    EXPECT_FALSE(InspectString("Text", longText, 0));
    EXPECT_FALSE(InspectString("Dialogue", multiLine, 3));
  });
  EXPECT_EQ(longText.size(), 5000u);
  EXPECT_EQ(multiLine, "one\ntwo");
}

TEST_F(InspectorWidgets, NegativeListCountGivesEmptyList) {
  SetInspectorIdSuffix("class NPC");
  std::vector<std::string> lines{"a", "b"};
  // Focus the count box and type -3 into it.
  ImGuiIO& io = ImGui::GetIO();
  bool changed = false;
  Frame([&] {
    // Focus asked for in this frame takes hold in the next, so another frame runs before any
    // characters are queued.
    ImGui::SetKeyboardFocusHere();
    InspectStringList("Lines", lines);
  });
  Frame([&] { InspectStringList("Lines", lines); });
  io.AddInputCharacter('-');
  io.AddInputCharacter('3');
  // Typed characters may be taken in over more than one frame, so changes are gathered across
  // both.
  for (int i = 0; i < 2; ++i) {
    Frame([&] { changed = InspectStringList("Lines", lines) || changed; });
  }
  EXPECT_TRUE(changed);
  // A count of -3 counts as zero rather than becoming a huge unsigned size.
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(inspectorIdSuffix, "##class NPC");  // rows appended the label only while drawing
}

TEST_F(InspectorWidgets, TextureFieldAlwaysReportsNoChange) {
  SetInspectorIdSuffix("class Renderer");
  Texture* texture = nullptr;
  int calls = 0;
  // The lambda captures nothing, so it reaches the local counter through this static pointer.
  static int* callCounter = nullptr;
  callCounter = &calls;
  drawTextureField = [](const char*, Texture*&) {
    ++*callCounter;
    // The callback claims a change, yet InspectTexture must still return false.
    return true;
  };
  Frame([&] { EXPECT_FALSE(InspectTexture("Texture", texture)); });
  drawTextureField = nullptr;
  EXPECT_EQ(calls, 1);
}

}  // namespace
