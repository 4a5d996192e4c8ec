/*
 * Runs the editor's windows in a headless ImGui context and checks both the editor's own flags and
 * the window records ImGui keeps. The fixture builds the context, the font atlas and the window
 * set before a test and takes them down afterwards, as the windows, the layout and the modal
 * pointers are globals shared by the code under test. A test changes state through layout text, an
 * isOpen_ flag or a call such as AskChoice, then draws with Frame and looks at the result.
 * Positions and sizes in ImGui's records, and EditorInputCaptured, are therefore read after a
 * frame, not straight after the change.
 */
#include "editor/editorwindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <imgui.h>
#include <imgui_internal.h>

#include "editor/editorstate.h"

#include "editor/inspectorwindow.h"
#include "editor/inspectorobject.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"

namespace {

// A headless ImGui context with the fixed set of windows.
class EditorWindowTest : public ::testing::Test {
 protected:
  // The context has to exist before GetIO is called. With IniFilename null, ImGui neither loads
  // nor saves window positions, so no place from an earlier run can upset the position tests.
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1000, 800);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    // NewFrame needs a built font atlas. No renderer is here to build it, so asking for the pixels
    // does it; the pixels themselves are not used.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ResizeEditorWindows(1000, 800);
    CreateEditorWindows();
    // FindEditorWindow gives a general window pointer. The cast yields the modal type, or null if
    // the window of that name is of another kind.
    ChoiceModal = dynamic_cast<EditorChoiceModalWindow*>(FindEditorWindow("Choice"));
    ErrorModal = dynamic_cast<EditorErrorModalWindow*>(FindEditorWindow("Error"));
  }
  // The inspector lets go of its target while the windows still exist, and the windows go before
  // the ImGui context. EditorLayout is reset because tests write to it directly and the next one
  // must start from defaults.
  void TearDown() override {
    SetInspectorTarget(nullptr);
    DeleteEditorWindows();
    ImGui::DestroyContext();
    EditorLayout = {};
  }
  // One whole ImGui frame. ImGui sizes a window from the content measured in the frame before,
  // which is why tests that read sizes or positions often call this twice.
  void Frame() {
    ImGui::NewFrame();
    DrawEditorWindows();
    ImGui::Render();
  }
};

// Puts valid header lines in front of the window blocks. The header ends its lines with \r\n while
// the tests' blocks use \n, so the reader meets both line endings in one text.
std::string Layout(const std::string& blocks) {
  return "  Menu Offset = 19\r\n  Scene Offset = {0.2, 0.03}\r\n  Scene Size = {0.6, 0.7}\r\n" + blocks;
}

// The three blocks differ in their Show value: "1" opens the window, while "1 " with a trailing
// space and "true" leave it closed without failing the text.
TEST_F(EditorWindowTest, LayoutPlacesDockedWindowsAndOnlyTheSingleCharacterOneOpensThem) {
  const std::string text = Layout(
      "[Hierarchy]\n  Position = {0.8, 0.03}\n  Size = {0.2, 0.97}\n  Show = 1\n\n"
      "[Folderview]\n  Position = {0, 0}\n  Size = {1, 1}\n  Show = 1 \n\n"
      "[Fileview]\n  Position = {0, 0}\n  Size = {1, 1}\n  Show = true\n\n");
  ASSERT_TRUE(ApplyEditorLayoutText(text));
  EXPECT_FLOAT_EQ(EditorLayout.menuOffset, 19.0f);
  EXPECT_FLOAT_EQ(EditorLayout.sceneOffset[0], 0.2f);
  EXPECT_FLOAT_EQ(EditorLayout.sceneSize[1], 0.7f);
  EditorWindow* hierarchy = FindEditorWindow("Hierarchy");
  EXPECT_TRUE(hierarchy->isOpen_);
  // Relative values are shares of the 1000 x 800 size given in SetUp: 0.8 * 1000 = 800 for x, 0.97
  // * 800 = 776 for the height.
  EXPECT_FLOAT_EQ(hierarchy->absoluteRect_.x, 800.0f);
  EXPECT_FLOAT_EQ(hierarchy->absoluteRect_.h, 0.97f * 800.0f);
  EXPECT_FALSE(FindEditorWindow("Folderview")->isOpen_);
  EXPECT_FALSE(FindEditorWindow("Fileview")->isOpen_);
  // A resize moves the docked windows but leaves the popups.
  EditorWindow* history = FindEditorWindow("History");
  // A rectangle no layout would give, so that a recomputed one would show. After the resize the
  // docked window's x is 0.8 * 2000 = 1600, while this x must still be 1.
  history->absoluteRect_ = {1, 2, 3, 4};
  ResizeEditorWindows(2000, 1000);
  EXPECT_FLOAT_EQ(hierarchy->absoluteRect_.x, 1600.0f);
  EXPECT_FLOAT_EQ(history->absoluteRect_.x, 1.0f);
}

// The space after "[Inspector]" is enough to make the name unknown. Reading stops there with
// false: Hierarchy before it keeps its new place, and Fileview after it is never reached, so its x
// stays 0 instead of 0.9.
TEST_F(EditorWindowTest, AnUnknownWindowNameEndsTheReadingKeepingEarlierBlocks) {
  const std::string text = Layout(
      "[Hierarchy]\n  Position = {0.5, 0}\n  Size = {0.1, 0.1}\n  Show = 1\n\n"
      "[Inspector] \n  Position = {0.5, 0}\n  Size = {0.1, 0.1}\n  Show = 1\n\n"
      "[Fileview]\n  Position = {0.9, 0}\n  Size = {0.1, 0.1}\n  Show = 1\n\n");
  EXPECT_FALSE(ApplyEditorLayoutText(text));
  EXPECT_FLOAT_EQ(FindEditorWindow("Hierarchy")->relativeRect_.x, 0.5f);
  EXPECT_FLOAT_EQ(FindEditorWindow("Fileview")->relativeRect_.x, 0.0f);
  // Bad numbers and short blocks are reported, not applied.
  EXPECT_TRUE(ApplyEditorLayoutText(Layout("[Hierarchy]\n  Position = {x, y}\n  Size = {1, 1}\n  Show = 1\n\n"
                                           "[Fileview]\n  Show = 1\n\n")));
  // 0.5 comes from the first text. The unreadable {x, y} leaves it alone, and the call still
  // returns true, unlike the one with an unknown name.
  EXPECT_FLOAT_EQ(FindEditorWindow("Hierarchy")->relativeRect_.x, 0.5f);
  EXPECT_FALSE(LoadEditorLayout("Resource Files\\Config\\NoSuchLayout.ini"));
}

TEST_F(EditorWindowTest, AQuestionOrAnErrorShownByTheLayoutStaysClosedWithAMessage) {
  // The log is global; emptying it makes the count of two below mean one message for each of the
  // two blocks.
  debugConsoleLog.clear();
  EXPECT_TRUE(ApplyEditorLayoutText(Layout("[Choice]\n  Position = {0, 0}\n  Size = {1, 1}\n  Show = 1\n\n"
                                           "[Error]\n  Position = {0, 0}\n  Size = {1, 1}\n  Show = 1\n\n")));
  EXPECT_FALSE(ChoiceModal->isOpen_);
  EXPECT_FALSE(ErrorModal->isOpen_);
  ASSERT_EQ(debugConsoleLog.size(), 2u);
  EXPECT_NE(debugConsoleLog[0].find("\"Choice\" opens only with a question"), std::string::npos);
  Frame();  // a popup without a name would abort here
  // Opened by hand all the same, a nameless one is closed instead of drawn.
  ErrorModal->isOpen_ = true;
  Frame();
  EXPECT_FALSE(ErrorModal->isOpen_);
  // The same window that was just closed stays open across a frame once it has been given a title
  // and text.
  ShowEditorError("Oops", "It broke", "OK");
  Frame();
  EXPECT_TRUE(ErrorModal->isOpen_);
  debugConsoleLog.clear();
}

// The fixed set already holds a "History", so the two added here become History1 and History2. The
// lookup goes by the numbered name, and the next free number finds nothing.
TEST_F(EditorWindowTest, WindowsOfTheSameNameAreNumberedAndFoundByThatName) {
  AddPopupWindow(new EditorPopupWindow("History", false, 0));
  AddPopupWindow(new EditorPopupWindow("History", false, 0));
  EXPECT_NE(FindEditorWindow("History1"), nullptr);
  EXPECT_EQ(FindEditorWindow("History2")->nameIndex_, 2);
  EXPECT_EQ(FindEditorWindow("History3"), nullptr);
}

TEST_F(EditorWindowTest, ChoiceRunsTheCallbackOfTheAnswerAndCapturesInputWhileOpen) {
  int yes = 0, no = 0;
  // Clicks one of the two answers by pointer position. The ASSERT inside leaves just this lambda,
  // not the test, so the checks after a call still run.
  auto clickAnswer = [&](bool yesButton) {
    Frame();
    Frame();  // the modal has its size now
    ImGuiWindow* modal = ImGui::FindWindowByName(ChoiceModal->popupId_.c_str());
    ASSERT_NE(modal, nullptr);
    const ImGuiStyle& style = ImGui::GetStyle();
    // The buttons are the last row: up from the bottom edge by the padding and half a frame height
    // is their middle. Across, 60 and 180 plus the spacing are the centres of two buttons 120 wide
    // standing side by side.
    const float y = modal->Pos.y + modal->Size.y - style.WindowPadding.y - ImGui::GetFrameHeight() / 2;
    const float x = modal->Pos.x + style.WindowPadding.x + (yesButton ? 60.0f : 180.0f + style.ItemSpacing.x);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    // An ImGui button reacts to the release over it, so press and release each need a frame of
    // their own.
    io.MouseDown[0] = true;
    Frame();
    io.MouseDown[0] = false;
    Frame();
  };
  AskChoice("Choice", "Are you sure?", [&] { ++yes; });
  Frame();
  EXPECT_TRUE(EditorInputCaptured);
  clickAnswer(false);  // "No" without a callback just closes
  EXPECT_FALSE(ChoiceModal->isOpen_);
  EXPECT_EQ(yes, 0);
  // The capture flag is checked after one more frame, drawn with the modal already closed.
  Frame();
  EXPECT_FALSE(EditorInputCaptured);
  AskChoice("Choice", "Are you sure?", [&] { ++yes; }, [&] { ++no; });
  clickAnswer(true);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(ChoiceModal->isOpen_);
}

// FindEditorWindow follows the current title: with a target set, the plain name finds nothing
// until the target is cleared.
TEST_F(EditorWindowTest, TheInspectorIsNamedAfterItsTarget) {
  EXPECT_NE(FindEditorWindow("Inspector"), nullptr);
  auto* object = new GameObject("Target");
  SetInspectorTarget(new InspectorObject::Model<GameObject>(object));
  EXPECT_EQ(FindEditorWindow("Inspector"), nullptr);
  EXPECT_NE(FindEditorWindow("Inspector (GameObject)"), nullptr);
  Frame();  // draws the object's inspector
  // The target is dropped before the object is deleted, or the inspector would be left with an
  // object that no longer exists.
  SetInspectorTarget(nullptr);
  EXPECT_NE(FindEditorWindow("Inspector"), nullptr);
  GameObject::DeleteTree(object);
}

TEST_F(EditorWindowTest, EveryWindowDrawsOpenWithoutATarget) {
  for (EditorPopupWindow* window : PopupWindowList) window->isOpen_ = true;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(EditorInputCaptured);  // the preference and tool popups hold the mouse
  CloseAllPopups();
  Frame();
  EXPECT_FALSE(EditorInputCaptured);
}

// The modals are not in PopupWindowList, so the question is opened separately and must stay open.
// No frame is drawn here, as drawing closes a modal that has no name.
TEST_F(EditorWindowTest, CloseAllPopupsLeavesTheModals) {
  for (EditorPopupWindow* window : PopupWindowList) window->isOpen_ = true;
  ChoiceModal->isOpen_ = true;
  CloseAllPopups();
  for (EditorPopupWindow* window : PopupWindowList) EXPECT_FALSE(window->isOpen_) << window->name_;
  EXPECT_TRUE(ChoiceModal->isOpen_);
  ChoiceModal->isOpen_ = false;
}

TEST_F(EditorWindowTest, PopupsOpenCentredOnTheSceneViewAtASizeThatShowsThemAndApart) {
  EditorLayout.menuOffset = 19.0f;
  EditorLayout.sceneOffset[0] = 0.15f;
  EditorLayout.sceneSize[0] = 0.65f;
  EditorLayout.sceneSize[1] = 0.7f;
  const WindowRect view = SceneViewRect();
  // Half a pixel of slack on each side allows for ImGui placing windows on whole pixels while the
  // view's edges may be fractions.
  auto inView = [&](const ImGuiWindow* w) {
    return w->Pos.x >= view.x - 0.5f && w->Pos.y >= view.y - 0.5f && w->Pos.x + w->Size.x <= view.x + view.w + 0.5f &&
           w->Pos.y + w->Size.y <= view.y + view.h + 0.5f;
  };
  const char* names[] = {"New Scene Window", "Behaviour Tree editor", "Sound identifiers editor"};
  for (const char* name : names) FindEditorWindow(name)->isOpen_ = true;
  Frame();
  Frame();
  const ImGuiWindow* newScene = ImGui::FindWindowByName("New Scene Window");
  const ImGuiWindow* tree = ImGui::FindWindowByName("Behaviour Tree editor");
  const ImGuiWindow* sounds = ImGui::FindWindowByName("Sound identifiers editor");
  ASSERT_TRUE(newScene && tree && sounds);
  // Centred on the scene view, not at ImGui's corner.
  EXPECT_NEAR(newScene->Pos.x + newScene->Size.x / 2, view.x + view.w / 2, 1.0f);
  EXPECT_NEAR(newScene->Pos.y + newScene->Size.y / 2, view.y + view.h / 2, 1.0f);
  for (const ImGuiWindow* w : {newScene, tree, sounds}) EXPECT_TRUE(inView(w)) << w->Name;
  // Big enough for their content: the new-scene buttons, the tree canvas.
  EXPECT_GE(newScene->Size.y, newScene->ContentSize.y);
  EXPECT_GT(tree->Size.y, 300.0f);
  // Opened together, they take places that cover each other as little as the view allows.
  const WindowRect a{tree->Pos.x, tree->Pos.y, tree->Size.x, tree->Size.y};
  const WindowRect b{sounds->Pos.x, sounds->Pos.y, sounds->Size.x, sounds->Size.y};
  EXPECT_TRUE(a.x != b.x || a.y != b.y);
  // A popup opened again is placed again; while open it stays where the user put it.
  ImGui::SetWindowPos("New Scene Window", ImVec2(5, 5));
  Frame();
  EXPECT_EQ(ImGui::FindWindowByName("New Scene Window")->Pos.x, 5.0f);
  // The frame with the flag off matters: set to false and back between two frames, the flag would
  // look as if the window had never closed, and it would not be placed again.
  FindEditorWindow("New Scene Window")->isOpen_ = false;
  Frame();
  FindEditorWindow("New Scene Window")->isOpen_ = true;
  Frame();
  EXPECT_TRUE(inView(ImGui::FindWindowByName("New Scene Window")));
  // The modal question opens on the scene view too.
  AskChoice("Question", "Yes or no?", nullptr);
  Frame();
  Frame();
  const ImGuiWindow* modal = ImGui::FindWindowByName(ChoiceModal->popupId_.c_str());
  ASSERT_NE(modal, nullptr);
  EXPECT_NEAR(modal->Pos.x + modal->Size.x / 2, view.x + view.w / 2, 1.0f);
}

// One window is opened alone and drawn first, so the second has something to keep clear of. The
// result is measured against where plain centring would have put it.
TEST_F(EditorWindowTest, APopupOpensWhereItCoversTheOnesAlreadyOpenLeast) {
  // ImGui and the editor each keep their own display size, so both are told.
  ImGui::GetIO().DisplaySize = ImVec2(1920, 1080);
  ResizeEditorWindows(1920, 1080);
  EditorLayout.menuOffset = 19.0f;
  EditorLayout.sceneOffset[0] = 0.15f;
  EditorLayout.sceneSize[0] = 0.65f;
  EditorLayout.sceneSize[1] = 0.7f;
  FindEditorWindow("Sound identifiers editor")->isOpen_ = true;
  Frame();
  const ImGuiWindow* sounds = ImGui::FindWindowByName("Sound identifiers editor");
  const WindowRect view = SceneViewRect();
  EXPECT_NEAR(sounds->Pos.x + sounds->Size.x / 2, view.x + view.w / 2, 1.0f);  // alone: centred
  FindEditorWindow("Behaviour Tree editor")->isOpen_ = true;
  Frame();
  Frame();
  const ImGuiWindow* tree = ImGui::FindWindowByName("Behaviour Tree editor");
  // Both centred, the smaller one would lie wholly under the bigger one.
  auto overlap = [](ImVec2 p, ImVec2 s, ImVec2 q, ImVec2 t) {
    const float w = std::min(p.x + s.x, q.x + t.x) - std::max(p.x, q.x);
    const float h = std::min(p.y + s.y, q.y + t.y) - std::max(p.y, q.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
  };
  const ImVec2 centredTree(view.x + (view.w - tree->Size.x) / 2, view.y + (view.h - tree->Size.y) / 2);
  // At least a quarter less covered than when centred. The strict comparison also fails if
  // centring would cover nothing, so the case cannot pass for lack of a conflict.
  EXPECT_LT(overlap(tree->Pos, tree->Size, sounds->Pos, sounds->Size),
            0.75f * overlap(centredTree, tree->Size, sounds->Pos, sounds->Size));
  EXPECT_GE(tree->Pos.x, view.x);
  EXPECT_LE(tree->Pos.x + tree->Size.x, view.x + view.w + 0.5f);
}

TEST_F(EditorWindowTest, TheBackgroundHasNoTitleStripOverTheOtherWindows) {
  Frame();
  const ImGuiWindow* background = ImGui::FindWindowByName("Background");
  ASSERT_NE(background, nullptr);
  // ImGui gives a height of 0 for a window made without a title bar.
  EXPECT_EQ(background->TitleBarHeight(), 0.0f);
}

}  // namespace
