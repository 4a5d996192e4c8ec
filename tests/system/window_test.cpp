/*
 * Tests the main window from its pure geometry up to a real SDL window on a private X display.
 * KeepAspectRatio and FitToDesktop are checked with plain rectangles, WindowProc with hand-made
 * messages and no window, and the rest by creating, toggling, closing and resizing an actual
 * window. Much of the state is global, such as windows, mainWindow, windowAspectRatio,
 * currentState and options, so tests set what they rely on and put it back. A display must be
 * running and DISPLAY set before Window::Load, and video is shut down before that display ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/nativewindow.h"
#include "support/teststate.h"
#include "system/options.h"
#include "system/privatedisplay.h"
#include "system/programstate.h"
#include "system/window.h"
#include "system/shell/windowproc.h"

namespace {

using Platform::Rect;

// A Rect holds edges, not a size, so the far edges are the origin plus the size.
Rect MakeRect(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

TEST(KeepAspectRatio, EdgesAndCorners) {
  // The ratio is height over width: 900 / 1600.
  const float ratio = 0.5625f;
  struct Case {
    const char* name;
    uintptr_t edge;
    Rect dragged;
    Rect expected;
  };
  // A side edge sets the width and a top or bottom edge the height; the other size follows, with
  // left and top kept. At a corner the rectangle grows to the ratio. The tall top-left case is 900
  // x 900, so the width becomes 1600 and left moves to 1600 - 1600 = 0. The wide one is 1600 x
  // 400, so the height becomes 900 and top moves to 0. An unknown edge changes nothing.
  const Case cases[] = {
      // 1600 x 900 dragged to width 1000 by the right edge: height 1000 * 0.5625 = 562.5 -> 562.
      {"right edge", Platform::WMSZ_RIGHT, MakeRect(10, 20, 1000, 900), MakeRect(10, 20, 1000, 562)},
      {"left edge", Platform::WMSZ_LEFT, MakeRect(10, 20, 1000, 900), MakeRect(10, 20, 1000, 562)},
      // Height 450 by the bottom edge: width 450 / 0.5625 = 800.
      {"bottom edge", Platform::WMSZ_BOTTOM, MakeRect(0, 0, 1600, 450), MakeRect(0, 0, 800, 450)},
      {"top edge", Platform::WMSZ_TOP, MakeRect(0, 0, 1600, 450), MakeRect(0, 0, 800, 450)},
      // Top-left corner: the bottom-right corner (1600, 900) stays; the taller side wins.
      {"top-left, tall", Platform::WMSZ_TOPLEFT, Rect{700, 0, 1600, 900},
       Rect{0, 0, 1600, 900}},
      {"top-left, wide", Platform::WMSZ_TOPLEFT, Rect{0, 500, 1600, 900},
       Rect{0, 0, 1600, 900}},
      {"bottom-right, wide", Platform::WMSZ_BOTTOMRIGHT, MakeRect(0, 0, 1600, 100),
       MakeRect(0, 0, 1600, 900)},
      {"top-right, tall", Platform::WMSZ_TOPRIGHT, Rect{0, 0, 100, 900}, Rect{0, 0, 1600, 900}},
      {"bottom-left, wide", Platform::WMSZ_BOTTOMLEFT, Rect{0, 0, 1600, 100},
       Rect{0, 0, 1600, 900}},
      {"unknown edge", 9, MakeRect(1, 2, 3, 4), MakeRect(1, 2, 3, 4)},
  };
  for (const Case& c : cases) {
    const Rect result = KeepAspectRatio(c.dragged, c.edge, ratio);
    EXPECT_EQ(result.left, c.expected.left) << c.name;
    EXPECT_EQ(result.top, c.expected.top) << c.name;
    EXPECT_EQ(result.right, c.expected.right) << c.name;
    EXPECT_EQ(result.bottom, c.expected.bottom) << c.name;
  }
}

TEST(KeepAspectRatio, ZeroSizesAndBadRatiosStayDefined) {
  // A zero-width rectangle dragged by a corner: h / w is infinite, the width follows the height.
  const Rect zeroWidth = KeepAspectRatio(MakeRect(0, 0, 0, 900), Platform::WMSZ_BOTTOMRIGHT, 0.5625f);
  // 900 / 0.5625 = 1600.
  EXPECT_EQ(zeroWidth.right, 1600);
  // Both sizes are zero, so height over width is 0 / 0; the result must still be an empty
  // rectangle.
  const Rect empty = KeepAspectRatio(MakeRect(5, 5, 0, 0), Platform::WMSZ_TOPLEFT, 0.5625f);
  EXPECT_EQ(empty.right - empty.left, 0);
  EXPECT_EQ(empty.bottom - empty.top, 0);
  // A ratio from a zero-width or zero-height configuration leaves the rectangle as dragged.
  for (float ratio : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    const Rect same = KeepAspectRatio(MakeRect(0, 0, 640, 480), Platform::WMSZ_TOP, ratio);
    EXPECT_EQ(same.right, 640);
    EXPECT_EQ(same.bottom, 480);
  }
  // Huge results saturate instead of overflowing.
  const Rect tiny = KeepAspectRatio(MakeRect(0, 0, 10, 100000), Platform::WMSZ_BOTTOM, 1e-9f);
  // 100000 / 1e-9 is 1e14, far beyond an int, so a wrapped result could turn out negative.
  EXPECT_GT(tiny.right, 0);
}

TEST(WindowProcedure, WheelReplacesAndSizingUsesTheCreationRatio) {
  mouseWheelDelta = 0;
  // The wheel distance is a signed value in the upper 16 bits of wParam.
  const uintptr_t up = static_cast<uintptr_t>(120) << 16;
  // Narrowed to 16 bits first, so the sign does not spread into the higher bits of wParam.
  const uintptr_t down = static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16;
  WindowProc(nullptr, Platform::WM_MOUSEWHEEL, up, 0);
  WindowProc(nullptr, Platform::WM_MOUSEWHEEL, down, 0);
  // The last message wins. A sum of 120 and -120 would give 0.
  EXPECT_EQ(mouseWheelDelta, -120);

  windowAspectRatio = 0.5f;
  Rect rect = MakeRect(0, 0, 1000, 900);
  // The rectangle travels as a pointer in lParam and is changed in place: 1000 * 0.5 = 500.
  WindowProc(nullptr, Platform::WM_SIZING, Platform::WMSZ_RIGHT, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect.bottom, 500);
  windowAspectRatio = 0.5625f;
}

TEST(WindowProcedure, MouseMessagesSkipTheNextOnlyInTheLevel) {
  for (ProgramStateId state : {Level, Editor, Menu}) {
    currentState = state;
    for (uint32_t message : {Platform::WM_MOUSEMOVE, Platform::WM_MOUSEACTIVATE,
                             Platform::WM_MOUSEHWHEEL, Platform::WM_MOUSEHOVER,
                             Platform::WM_MOUSELEAVE}) {
      // Cleared for every message, so a flag set by the one before cannot pass for this one's.
      skipNextMessage = false;
      WindowProc(nullptr, message, 0, 0);
      EXPECT_EQ(skipNextMessage, state == Level) << state << " " << message;
    }
  }
  skipNextMessage = false;
  currentState = None;
}

TEST(WindowProcedure, EraseBackgroundDrawsTheCurrentState) {
  // Static, so the lambda below can reach it without a capture; only a captureless lambda converts
  // to the plain function pointer that draw needs.
  static int draws = 0;
  draws = 0;
  // The table is rebuilt from empty, with the start-up record prepared before the others are
  // filled in.
  programStates.clear();
  PrepareStartupStateTable();
  ProgramState counting = NoOpState();
  counting.draw = +[] { ++draws; };
  FillProgramStates(NoOpState(), counting, NoOpState());
  currentState = Level;
  WindowProc(nullptr, Platform::WM_ERASEBKGND, 0, 0);
  currentState = None;  // start-up: the no-op record
  WindowProc(nullptr, Platform::WM_ERASEBKGND, 0, 0);
  // One draw from the Level message and none from None, which shows that the state is looked up at
  // each message.
  EXPECT_EQ(draws, 1);
}

}  // namespace

namespace {

// The real main window, shown on a private Xvfb.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.Ok());
    // SDL reads DISPLAY when its video part starts, so it has to be set before Load.
    setenv("DISPLAY", display.Name().c_str(), 1);
    ASSERT_TRUE(Window::Load());
  }
  void TearDown() override {
    while (!windows.empty()) Window::Destroy(windows.back());
    // The window it pointed to was freed above.
    mainWindow = nullptr;
    windowAspectRatio = 0.5625f;
    // Comes before the display member is destroyed, so SDL disconnects while the X server still
    // runs.
    Platform::ShutDownVideo();
  }
  PrivateDisplay display;
};

TEST_F(MainWindowTest, CreateRecordsTheWindowAndItsRequestedRatio) {
  mainWindow = Window::Create(0, 0, 1600, 1000, "Brellwick");
  ASSERT_NE(mainWindow, nullptr);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows.front(), mainWindow);
  EXPECT_EQ(mainWindow->className, "Window");
  EXPECT_EQ(mainWindow->title, "Brellwick");
  EXPECT_TRUE(mainWindow->fullscreen);
  // 1000 / 1600 = 0.625, from the requested size, although the window itself is fullscreen.
  EXPECT_FLOAT_EQ(windowAspectRatio, 0.625f);
  EXPECT_STREQ(SDL_GetWindowTitle(mainWindow->hwnd->sdlWindow), "Brellwick");
  EXPECT_TRUE(SDL_GetWindowFlags(mainWindow->hwnd->sdlWindow) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(*mainWindow->GetHWNDPtr(), static_cast<void*>(mainWindow->hwnd));

  // A zero width from config.txt keeps the ratio it had instead of dividing by zero.
  ASSERT_NE(Window::Create(0, 0, 0, 100, "zero"), nullptr);
  EXPECT_FLOAT_EQ(windowAspectRatio, 0.625f);
}

TEST_F(MainWindowTest, FullscreenToggleSwitchesStylesAndTheHotKeyKeepsTheMode) {
  // The options are global, and the toggle below both reads and saves them.
  const Options savedOptions = options;
  options.windowWidth = 1280;
  options.windowHeight = 720;
  // Sends the saved options into a test folder.
  options.path = MakeTestSubfolder() + "/options.txt";
  // Differs from the 1280 x 720 in the options, so the checks below show which of the two the
  // windowed mode uses.
  mainWindow = Window::Create(100, 50, 640, 360, "Brellwick");
  ASSERT_NE(mainWindow, nullptr);
  int screenWidth = 0, screenHeight = 0;
  ASSERT_TRUE(Platform::GetScreenSize(screenWidth, screenHeight));
  SDL_Window* sdlWindow = mainWindow->hwnd->sdlWindow;

  // Windowed: decorated, the chosen size in the middle of the desktop; the mode is kept.
  ToggleFullscreenAndKeep();
  EXPECT_FALSE(mainWindow->fullscreen);
  EXPECT_FALSE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_RESIZABLE);
  Platform::Rect rect = Platform::GetWindowRect(mainWindow->hwnd);
  EXPECT_EQ(rect.right - rect.left, 1280);
  EXPECT_EQ(rect.bottom - rect.top, 720);
  // Half of the width left over goes on each side.
  EXPECT_EQ(rect.left, (screenWidth - 1280) / 2);
  EXPECT_EQ(rect.top, (screenHeight - 720) / 2);
  std::string text;
  ASSERT_TRUE(Platform::ReadFile(options.path, text));
  EXPECT_NE(text.find("Fullscreen: no"), std::string::npos);

  ToggleFullscreenAndKeep();
  EXPECT_TRUE(mainWindow->fullscreen);
  EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_BORDERLESS);
  rect = Platform::GetWindowRect(mainWindow->hwnd);
  EXPECT_EQ(rect.right - rect.left, screenWidth);
  EXPECT_EQ(rect.bottom - rect.top, screenHeight);
  ASSERT_TRUE(Platform::ReadFile(options.path, text));
  EXPECT_NE(text.find("Fullscreen: yes"), std::string::npos);
  options = savedOptions;
}

// Too large a window is scaled by the tighter of the two sides; after that it is moved, not shrunk
// further.
TEST(FitToDesktop, ShrinksKeepingTheShapeThenMovesInside) {
  struct Case {
    const char* name;
    Platform::Rect wanted, desktop, expected;
  };
  // Rectangles are left, top, right, bottom. On the laptop the height is tighter: 1920 * 768 /
  // 1080 = 1365.3, so 1365 wide. Under the panel 768 - 27 = 741 is left, and 1920 * 741 / 1080
  // gives 1317. The 640 x 360 window past the right fits in size and moves to 1366 - 640 = 726 and
  // 768 - 360 = 408. An empty desktop leaves the window as asked.
  const Case cases[] = {
      {"fits as it is", {100, 50, 1380, 770}, {0, 0, 1920, 1080}, {100, 50, 1380, 770}},
      {"full HD on a small laptop", {0, 0, 1920, 1080}, {0, 0, 1366, 768}, {0, 0, 1365, 768}},
      {"under a top panel", {0, 0, 1920, 1080}, {0, 27, 1366, 768}, {0, 27, 1317, 768}},
      {"moved back from past the right", {1000, 600, 1640, 960}, {0, 0, 1366, 768}, {726, 408, 1366, 768}},
      {"second display to the left", {-200, 0, 440, 360}, {-1280, 0, 0, 1024}, {-640, 0, 0, 360}},
      {"no desktop known", {0, 0, 1920, 1080}, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    const Platform::Rect r = FitToDesktop(c.wanted, c.desktop);
    EXPECT_EQ(r.left, c.expected.left) << c.name;
    EXPECT_EQ(r.top, c.expected.top) << c.name;
    EXPECT_EQ(r.right, c.expected.right) << c.name;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
  }
}

// A config.txt written on a full HD screen opened on a 1366 x 768 desktop: the window fits it.
TEST(MainWindowOnASmallDesktop, FirstWindowFitsTheDesktop) {
  std::string savedDisplay;
  // Copied into a string because setenv may invalidate the pointer from getenv.
  if (const char* shared = std::getenv("DISPLAY")) savedDisplay = shared;
  {
    // Lives in its own block, so the small display is gone before DISPLAY is set back.
    PrivateDisplay small("1366x768x24");
    ASSERT_TRUE(small.Ok());
    setenv("DISPLAY", small.Name().c_str(), 1);
    ASSERT_TRUE(Window::Load());
    mainWindow = Window::Create(0, 0, 1920, 1080, "Brellwick");
    ASSERT_NE(mainWindow, nullptr);
    const Platform::Rect rect = Platform::GetWindowRect(mainWindow->hwnd);
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, 1366);
    EXPECT_LE(rect.bottom, 768);
    while (!windows.empty()) Window::Destroy(windows.back());
    mainWindow = nullptr;
    windowAspectRatio = 0.5625f;
    Platform::ShutDownVideo();
  }
  if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);
}

// Outside the editor both the user's close and the system's end destroy the window at once.
TEST_F(MainWindowTest, CloseDestroysTheMainWindowAndPostsQuit) {
  for (uint32_t kind : {Platform::WM_CLOSE, Platform::WM_ENDSESSION}) {
    SCOPED_TRACE(kind);
    mainWindow = Window::Create(0, 0, 320, 180, "Brellwick");
    ASSERT_NE(mainWindow, nullptr);
    WindowProc(mainWindow->hwnd, kind, 0, 0);
    EXPECT_FALSE(Platform::IsWindow(mainWindow->hwnd));
    Platform::Message message;
    // The quit has to be the first message the pump hands out, with exit code 0.
    ASSERT_TRUE(Platform::PeekMessage(message));
    EXPECT_EQ(message.message, Platform::WM_QUIT);
    EXPECT_EQ(message.wParam, 0u);
    // The record outlives the platform window until shut-down frees it.
    EXPECT_EQ(windows.size(), 1u);
    // Frees the record, so the second pass again starts with an empty list and finds one window.
    Window::Destroy(mainWindow);
  }
}

TEST_F(MainWindowTest, DraggedBorderKeepsTheRatioThroughThePump) {
  mainWindow = Window::Create(0, 0, 1600, 900, "Brellwick");
  ASSERT_NE(mainWindow, nullptr);
  ToggleFullscreen();  // the decorated style has a sizing border
  SDL_Window* sdlWindow = mainWindow->hwnd->sdlWindow;
  SDL_RestoreWindow(sdlWindow);  // a user drag un-maximises the window first
  // Pumps for about 100 ms so that events from the style change and the restore are handled before
  // the test sends its own.
  for (int i = 0; i < 20; ++i) {
    Platform::Message settle;
    Platform::PeekMessage(settle);
    SDL_Delay(5);
  }
  // A maximised window may not take the new size, so the ratio cannot be judged there.
  if (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MAXIMIZED) GTEST_SKIP() << "still maximised";
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.windowID = mainWindow->hwnd->sdlId;
  resized.window.event = SDL_WINDOWEVENT_RESIZED;
  // For this event data1 is the new width and data2 the new height.
  resized.window.data1 = 1000;
  resized.window.data2 = 400;  // wider than the ratio: the height follows the width
  SDL_PushEvent(&resized);
  // Other window events (show, enter, focus) may come first; take messages up to the sizing one.
  Platform::Message message;
  // The limit of 100 keeps the test from running on if no sizing message arrives.
  for (int i = 0; i < 100 && message.message != Platform::WM_SIZING; ++i) {
    ASSERT_TRUE(Platform::PeekMessage(message));
  }
  ASSERT_EQ(message.message, Platform::WM_SIZING);
  // The pump only delivers the message; dispatching it applies the corrected size to the window.
  Platform::DispatchMessage(message);
  int width = 0, height = 0;
  SDL_GetWindowSize(sdlWindow, &width, &height);
  EXPECT_EQ(width, 1000);
  // 1000 * 0.5625 = 562.5, cut to 562; the height of 400 from the event is dropped.
  EXPECT_EQ(height, 562);
}

}  // namespace
