#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "components/fontrenderer.h"
#include "graphics/fontatlas.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "system/privatedisplay.h"
#include "support/renderscene.h"
#include "system/input.h"
#include "system/shell/menustate.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "system/shell/programstates.h"
#include "system/window.h"

namespace {

// The menu on a hidden 1280 x 720 window (one world unit per pixel, world (0, 0) at the client
// centre), with focus and keys set through the platform layer.
class MenuStateTest : public RenderScene {
 protected:
  void SetUp() override {
    RenderScene::SetUp();
    if (IsSkipped()) return;
    FreeFontAtlases();
    RegisterFontPath("Resource Files\\Fonts\\LiberationSans-Regular.ttf");
    std::string error;
    ASSERT_TRUE(BuildAllFontAtlases(error)) << error;

    Platform::ResetKeyboardState();
    Platform::SetKeyboardFocusOverride(true, true);
    window.hwnd = Platform::FirstWindow();
    mainWindow = &window;
    ASSERT_TRUE(Input::Load());
    ASSERT_TRUE(Input::Initialize(window.GetHWNDPtr()));
    stepCount = 1;
    nextState = Menu;
    MenuState::Load();
    ASSERT_NE(menuButtons[kEditorButton], nullptr);
    ASSERT_NE(menuButtons[kLevelButton], nullptr);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      MenuState::Free();
      MenuState::Unload();
      Input::Unload();
      Platform::ResetKeyboardState();
      FreeFontAtlases();
    }
    mainWindow = nullptr;
    RenderScene::TearDown();
  }
  void Step() { MenuState::Update(); }
  // Presses the left button at a client pixel, holds it a step, releases it; the state asked
  // for after each of the three steps.
  std::vector<ProgramStateId> ClickAt(int x, int y) {
    std::vector<ProgramStateId> requests;
    Platform::SetCursorPosition(x, y);
    for (bool down : {true, true, false}) {
      Platform::SetKeyState(Platform::kVkLeftButton, down);
      Step();
      requests.push_back(nextState);
    }
    return requests;
  }

  Window window;
};

using Requests = std::vector<ProgramStateId>;

TEST_F(MenuStateTest, ButtonBoxesIncludeTheirEdgesAndTheEditorIsTestedFirst) {
  struct Case {
    vec2 point;
    ProgramStateId request;
  };
  const Case cases[] = {
      {{0.0f, -200.0f}, Editor},    {{150.0f, -100.0f}, Editor}, {{-150.0f, -300.0f}, Editor},
      {{150.01f, -200.0f}, None},   {{0.0f, -99.99f}, None},     {{0.0f, -300.01f}, None},
      {{0.0f, 200.0f}, Level},      {{-150.0f, 100.0f}, Level},  {{150.0f, 300.0f}, Level},
      {{-150.01f, 200.0f}, None},   {{0.0f, 300.01f}, None},     {{0.0f, 0.0f}, None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuState::RequestAt(c.point), c.request) << c.point.x << ", " << c.point.y;
  }
  // Over both boxes at once the Editor button wins.
  menuButtonColliders[kLevelButton]->worldMin = menuButtonColliders[kEditorButton]->worldMin;
  menuButtonColliders[kLevelButton]->worldMax = menuButtonColliders[kEditorButton]->worldMax;
  EXPECT_EQ(MenuState::RequestAt({0.0f, -200.0f}), Editor);
}

TEST_F(MenuStateTest, ButtonsAreBuiltAsTheLauncherExpects) {
  const char* names[] = {"EditorButton", "LevelButton"};
  const char* texts[] = {"Editor", "Level"};
  for (int i = 0; i < kMenuButtonCount; ++i) {
    GameObject* button = menuButtons[i];
    EXPECT_EQ(button->name, names[i]);
    EXPECT_EQ(button->collider, menuButtonColliders[i]);
    ASSERT_EQ(menuButtonColliders[i]->tags.size(), 1u);
    EXPECT_EQ(menuButtonColliders[i]->tags[0].name, "nil");
    ASSERT_EQ(button->transform.children.size(), 1u);
    auto* label = dynamic_cast<FontRenderer*>(button->transform.children[0]->owner->renderer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, texts[i]);
    EXPECT_EQ(label->alignment, 1);
    // The label stays on its button, just below the centre.
    const vec2 at = button->transform.children[0]->globalPosition;
    EXPECT_FLOAT_EQ(at.x, button->transform.globalPosition.x);
    EXPECT_FLOAT_EQ(at.y, button->transform.globalPosition.y - 10.0f);
  }
}

TEST_F(MenuStateTest, ReleasingTheLeftButtonOverAButtonRequestsItsState) {
  // Client y grows downward: the Editor button (world y -300 .. -100) lies at client y 460 .. 660.
  EXPECT_EQ(ClickAt(640, 560), (Requests{Menu, Menu, Editor}));
  nextState = Menu;
  EXPECT_EQ(ClickAt(640, 160), (Requests{Menu, Menu, Level}));
  nextState = Menu;
  EXPECT_EQ(ClickAt(640, 360), (Requests{Menu, Menu, Menu}));  // between the buttons
  EXPECT_EQ(ClickAt(100, 560), (Requests{Menu, Menu, Menu}));  // beside the Editor button
}

TEST_F(MenuStateTest, UnfocusedClicksAreIgnoredWhileTheBoxesFollowTheButtons) {
  Platform::SetKeyboardFocusOverride(true, false);
  menuButtons[kLevelButton]->transform.SetPosition(400.0f, 200.0f);
  EXPECT_EQ(ClickAt(1040, 160), (Requests{Menu, Menu, Menu}));
  EXPECT_FLOAT_EQ(menuButtonColliders[kLevelButton]->worldMin.x, 250.0f);
  EXPECT_FLOAT_EQ(menuButtonColliders[kLevelButton]->worldMax.x, 550.0f);

  Platform::SetKeyboardFocusOverride(true, true);
  EXPECT_EQ(ClickAt(1040, 160), (Requests{Menu, Menu, Level}));
  nextState = Menu;
  EXPECT_EQ(ClickAt(640, 160), (Requests{Menu, Menu, Menu}));  // where it was
}

TEST_F(MenuStateTest, ClickMeetsTheBoxesOfThePreviousStep) {
  Platform::SetCursorPosition(1040, 160);
  Platform::SetKeyState(Platform::kVkLeftButton, true);
  Step();
  menuButtons[kLevelButton]->transform.SetPosition(400.0f, 200.0f);
  Platform::SetKeyState(Platform::kVkLeftButton, false);
  Step();
  EXPECT_EQ(nextState, Menu);
}

TEST_F(MenuStateTest, CtrlShiftF9ShowsThePerformanceLines) {
  const bool before = showPerformance;
  Platform::SetKeyState(Platform::kVkLeftControl, true);
  Platform::SetKeyState(Platform::kVkLeftShift, true);
  Step();
  Platform::SetKeyState(Platform::VkFunctionKey(9), true);
  Step();
  EXPECT_NE(showPerformance, before);
  showPerformance = before;
}

TEST_F(MenuStateTest, DrawShowsBothButtonsWithTheirLabelsOnBlack) {
  MenuState::Draw();  // clears with the colour set before, then sets black
  MenuState::Draw();
  glFinish();
  // The generated faces: blue for the editor, green for the level (DXT1 rounds them).
  EXPECT_TRUE(PixelIs(WorldPixel(-120.0f, -250.0f), 60, 90, 160, 12));
  EXPECT_TRUE(PixelIs(WorldPixel(-120.0f, 250.0f), 60, 140, 70, 12));
  EXPECT_TRUE(PixelIs(WorldPixel(0.0f, 0.0f), 0, 0, 0));
  EXPECT_TRUE(PixelIs(WorldPixel(300.0f, -200.0f), 0, 0, 0));

  // The labels: grey text on the editor face, black text on the level face, near the centre.
  auto countNear = [&](float centreY, int r, int g, int b) {
    int count = 0;
    for (float y = centreY - 40.0f; y < centreY + 40.0f; y += 1.0f)
      for (float x = -100.0f; x < 100.0f; x += 1.0f) count += PixelIs(WorldPixel(x, y), r, g, b, 30) ? 1 : 0;
    return count;
  };
  EXPECT_GT(countNear(-200.0f, 191, 191, 191), 100);
  EXPECT_GT(countNear(200.0f, 0, 0, 0), 100);
}

TEST_F(MenuStateTest, FreeEmptiesTheLayersAndKeepsTheButtons) {
  EXPECT_FALSE(RenderLayers.empty());
  MenuState::Free();
  EXPECT_TRUE(RenderLayers.empty());
  EXPECT_NE(menuButtons[kEditorButton], nullptr);
  MenuState::Draw();  // a restart's frame still draws the buttons
  glFinish();
  EXPECT_TRUE(PixelIs(WorldPixel(-120.0f, 250.0f), 60, 140, 70, 12));
}

// Alt must already be held when Enter goes down. The window is shown by the toggle, so it lives
// on a display of its own.
TEST(MenuStateKeys, AltHeldThenEnterTogglesFullScreen) {
  PrivateDisplay display;
  ASSERT_TRUE(display.Ok());
  const char* sharedDisplay = std::getenv("DISPLAY");
  const std::string savedDisplay = sharedDisplay ? sharedDisplay : "";
  setenv("DISPLAY", display.Name().c_str(), 1);
  ASSERT_TRUE(Window::Load());
  mainWindow = Window::Create(100, 50, 640, 360, "Brellwick");
  ASSERT_NE(mainWindow, nullptr);
  Platform::ResetKeyboardState();
  Platform::SetKeyboardFocusOverride(true, true);
  ASSERT_TRUE(Input::Load());
  ASSERT_TRUE(Input::Initialize(mainWindow->GetHWNDPtr()));
  auto step = [] {
    Input::Update();
    MenuState::FixedUpdate();
  };

  Platform::SetKeyState(Platform::kVkLeftMenu, true);
  Platform::SetKeyState(Platform::kVkReturn, true);
  step();  // both down in one step: Alt was not held before
  EXPECT_TRUE(mainWindow->fullscreen);
  Platform::SetKeyState(Platform::kVkReturn, false);
  step();
  Platform::SetKeyState(Platform::kVkReturn, true);
  step();
  EXPECT_FALSE(mainWindow->fullscreen);

  Input::Unload();
  Platform::ResetKeyboardState();
  while (!windows.empty()) Window::Destroy(windows.back());
  mainWindow = nullptr;
  Platform::ShutDownVideo();
  setenv("DISPLAY", savedDisplay.c_str(), 1);
}

TEST(MenuStateRecord, RecordOneIsTheLauncher) {
  const std::vector<ProgramState> saved = programStates;
  FillGameProgramStates();
  ASSERT_GE(programStates.size(), 6u);
  const ProgramState& menu = programStates[Menu];
  EXPECT_EQ(menu.load, MenuState::Load);
  EXPECT_NE(menu.init, nullptr);
  EXPECT_EQ(menu.update, MenuState::Update);
  EXPECT_EQ(menu.draw, MenuState::Draw);
  EXPECT_EQ(menu.free, MenuState::Free);
  EXPECT_EQ(menu.unload, MenuState::Unload);
  programStates = saved;
}

}  // namespace
